/*
 * Turns the player's trigger contacts into rides. A contact with a seat picks the service for that
 * seat's family, starts the ride there and hides the buttons used on foot. The end of a ride comes
 * back as an event through WatchRides, which restores the buttons and starts a pause during which
 * no seat is taken. Frames without a ride go to the pedestrian interaction instead.
 */
#include "actors/interactions/PlayerInteractor.h"

#include "actors/interactions/Rides.h"
#include "actors/interactions/VehicleInteractionService.h"
#include "actors/vehicles/Vehicle.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Container.h"
#include "engine/scene/Fields.h"
#include "ui/hud/GameWindowsCanvas.h"
#include "ui/hud/InteractionsUI.h"
#include "ui/inventory/IInventory.h"
#include "ui/weapons/WeaponButtonsBottomUI.h"

namespace Code::Logic {

void PlayerInteractor::Construct(ICarInteractionService& carInteractionService, UI::IInteractionsUI& interactionsUI,
                                 UI::IInventory& inventory, UI::GameWindowsCanvas& gameWindowsCanvas,
                                 IHelicopterInteractionService& helicopterInteractionService,
                                 IAirplaneInteractionService& airplaneInteractionService,
                                 UI::WeaponButtonsBottomUI& weaponButtonsBottomUI) {
    // Keyed by the type that a seat reports, so StartAutoInteraction needs no branch for each
    // family.
    _interactionServices = {{AutoInteractableType::Car, &carInteractionService},
                            {AutoInteractableType::Helicopter, &helicopterInteractionService},
                            {AutoInteractableType::Airplane, &airplaneInteractionService}};
    _gameWindowsCanvas = gameWindowsCanvas;
    _weaponButtonsBottomUI = weaponButtonsBottomUI;
    _pedestrians.emplace(GetObject(), *_character, interactionsUI);
    Keep(inventory.Opened.Subscribe([this] { _openedInvenory = true; }));
    Keep(inventory.Closed.Subscribe([this] { _openedInvenory = false; }));
    // Only the end of a ride is acted on, since StartAutoInteraction does the work of the start
    // itself.
    _rides = WatchRides([this](bool riding) {
        if (!riding)
            StopAutoInteraction();
    });
}

void PlayerInteractor::Describe(engine::Fields& fields) {
    fields.Required("_character", _character);
}

void PlayerInteractor::Inject(engine::Container& container) {
    container.Call(*this, &PlayerInteractor::Construct);
}

// Destroyed in his seat, the player would leave the next map without these buttons.
void PlayerInteractor::OnDestroy() {
    if (_interactingAuto && _gameWindowsCanvas)
        _gameWindowsCanvas->ShowRSideButtons();
}

void PlayerInteractor::FixedUpdate() {
    _stepped = true;
}

void PlayerInteractor::Update() {
    // Turns true in the first frame after a fixed step and stays true. Contacts reported before
    // that count as found on arrival.
    _arrived = _arrived || _stepped;
    if (!_interactingAuto)
        _pedestrians->Tick();
}

void PlayerInteractor::OnTriggerEnter(engine::Collider& other) {
    auto* seat = other.GetObject().Get<VehicleSeat>();
    // Has to come before the check below, which returns for a player who has not arrived.
    if (seat && !_arrived)
        StepOutOf(seat->GetVehicle());
    if (!_arrived || _interactingAuto || _reloadingRoutine.IsRunning() || _openedInvenory)
        return;
    if (seat && seat->CanBeEntered())
        StartAutoInteraction(*seat);
}

// He passes through vehicles, so he would stand inside it.
void PlayerInteractor::StepOutOf(const Vehicle& vehicle) {
    // Kept in world units, while the footprint is measured in the vehicle's local ones, hence the
    // division by its scale. With a half width of 1 round a centre of 0 and a scale of 2, the
    // local x becomes 1 + 0.25 = 1.25, which is 2.5 in the world: 0.5 beyond the side at 2.
    constexpr float Clearance = 0.5f;
    const engine::BoxCollider& footprint = vehicle.BoxCollider();
    const engine::Pose& pose = footprint.GetObject().WorldPose();
    const engine::Vec3 local = pose.InverseTransformPoint(_character->Position());
    const engine::Vec3 halfSize = footprint.Size() / 2.0f;
    const engine::Vec3 centre = footprint.Center();
    // Height is not compared, so standing above or below the box counts as inside it.
    if (glm::abs(local.x - centre.x) > halfSize.x || glm::abs(local.z - centre.z) > halfSize.z)
        return;
    const float side = local.x < centre.x ? -1.0f : 1.0f;
    const engine::Vec3 outside{centre.x + side * (halfSize.x + Clearance / glm::abs(pose.scale.x)), local.y, local.z};
    // A tilted vehicle would change his height along with his x and z, so the old height is put
    // back.
    _character->SetPosition(engine::WithY(pose.TransformPoint(outside), _character->Position().y));
    _character->SkipInterpolation();
}

void PlayerInteractor::StartAutoInteraction(VehicleSeat& seat) {
    // `at` throws for a type without a service, such as None.
    _interactionServices.at(seat.GetInteractableType())->StartInteractionWithVehicle(seat, *_character);
    _gameWindowsCanvas->HideRSideButtons();
    _weaponButtonsBottomUI->Hide();
    _interactingAuto = true;
    _pedestrians->Finish();
    InteractedWithVehicle.Raise(seat.GetVehicleIdType());
}

void PlayerInteractor::StopAutoInteraction() {
    _reloadingRoutine.Stop();
    _reloadingRoutine = StartRoutine(Reload());
    // The buttons return only if this object had hidden them. The pause and the event follow the
    // end of any watched ride.
    if (std::exchange(_interactingAuto, false)) {
        _gameWindowsCanvas->ShowRSideButtons();
        _weaponButtonsBottomUI->Show();
    }
    VehicleInteractionStopped.Raise();
}

// Has no result: OnTriggerEnter merely asks whether it is still running.
engine::Routine PlayerInteractor::Reload() {
    constexpr float ReloadingTime = 2;
    co_await engine::RealSeconds(ReloadingTime);
}

} // namespace Code::Logic
