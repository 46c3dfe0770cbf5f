#pragma once

#include "actors/interactions/PedestrianInteraction.h"
#include "actors/interactions/VehicleSeat.h"
#include "engine/physics/Listeners.h"

#include <map>
#include <optional>

namespace Code::UI {
class GameWindowsCanvas;
class IInventory;
class WeaponButtonsBottomUI;
} // namespace Code::UI

namespace Code::Logic {

class IAirplaneInteractionService;
class ICarInteractionService;
class IHelicopterInteractionService;
class IVehicleInteractionService;

/// Decides what the walking player interacts with. He gets into any vehicle whose seat the trigger beside it touches,
/// and the nearest pedestrian stops for him.
class PlayerInteractor final : public engine::Component, public engine::TriggerListener {
public:
    static inline engine::Event<VehicleIdType> InteractedWithVehicle;
    static inline engine::Event<> VehicleInteractionStopped;

    void Construct(ICarInteractionService& carInteractionService, UI::IInteractionsUI& interactionsUI,
                   UI::IInventory& inventory, UI::GameWindowsCanvas& gameWindowsCanvas,
                   IHelicopterInteractionService& helicopterInteractionService,
                   IAirplaneInteractionService& airplaneInteractionService,
                   UI::WeaponButtonsBottomUI& weaponButtonsBottomUI);

    void Describe(engine::Fields& fields) override;
    void Inject(engine::Container& container) override;

private:
    void OnDestroy() override;
    void FixedUpdate() override;
    void Update() override;
    void OnTriggerEnter(engine::Collider& other) override;

    void StepOutOf(const Vehicle& vehicle);
    void StartAutoInteraction(VehicleSeat& seat);
    void StopAutoInteraction();
    engine::Routine Reload();

    engine::Ref<engine::Object> _character;
    std::map<AutoInteractableType, IVehicleInteractionService*> _interactionServices;
    engine::Ref<UI::GameWindowsCanvas> _gameWindowsCanvas;
    engine::Ref<UI::WeaponButtonsBottomUI> _weaponButtonsBottomUI;
    std::optional<PedestrianInteraction> _pedestrians;
    engine::Subscriptions _rides;
    /// Runs after a ride, while the player still stands in the seat's trigger.
    engine::RoutineHandle _reloadingRoutine;
    /// A seat that his trigger finds before he has had a frame in the map, as that of a vehicle saved over his start
    /// spot, is not taken: he starts on foot beside it.
    bool _stepped = false;
    bool _arrived = false;
    bool _interactingAuto = false;
    bool _openedInvenory = false;
};

} // namespace Code::Logic
