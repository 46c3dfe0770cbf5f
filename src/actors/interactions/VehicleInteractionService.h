/*
 * Declares the services that seat the player, one for each vehicle family. The shared base runs
 * the whole ride and leaves three things to its final classes: the camera distance, the start
 * event and the stop event. Those events are static, so a listener such as WatchRides can
 * subscribe without holding a service. Frame ticks and map cleanup reach the base through its
 * other two interfaces.
 */
#pragma once

#include "actors/vehicles/VehicleIdType.h"
#include "engine/core/Event.h"
#include "frame/states/Tickable.h"
#include "world/maps/MapCleanupService.h"

namespace engine {
class Object;
}

namespace Code::Services {
class IInputService;
}

namespace Code::Logic {

class IPlayerCamera;
class IPlayerDeathService;
class IWeaponModeService;
class Vehicle;
class VehicleSeat;

/// Seats the player in the vehicles of one family.
class IVehicleInteractionService {
public:
    virtual ~IVehicleInteractionService() = default;

    virtual void SetPlayerCamera(IPlayerCamera& playerCamera) = 0;
    /// Does nothing while he already sits in a vehicle of this family. `character` is the player's.
    virtual void StartInteractionWithVehicle(VehicleSeat& seat, engine::Object& character) = 0;
};

// These three add no members. They exist as distinct types, so that PlayerInteractor::Construct
// can ask for each family's service separately. The inheritance is virtual because a concrete
// service reaches IVehicleInteractionService twice, through its body and through its contract, and
// must contain it once for the body's overrides to serve both.
class ICarInteractionService : public virtual IVehicleInteractionService {};
class IHelicopterInteractionService : public virtual IVehicleInteractionService {};
class IAirplaneInteractionService : public virtual IVehicleInteractionService {};

/// The body of the three services. A ride ends with the exit button, a revive, the map's cleanup or the vehicle's
/// removal.
class VehicleInteractionService : public virtual IVehicleInteractionService,
                                  public ITickable,
                                  public Services::ICleanable {
public:
    VehicleInteractionService(Services::IInputService& inputService, IWeaponModeService& weaponModeService,
                              IPlayerDeathService& playerDeathService);

    void SetPlayerCamera(IPlayerCamera& playerCamera) final;
    void StartInteractionWithVehicle(VehicleSeat& seat, engine::Object& character) final;
    void Tick() final;
    // Harmless without a ride, as StopInteraction then returns at once.
    void Cleanup() final { StopInteraction(); }

protected:
    static constexpr float AircraftCameraDistance = 20;

private:
    // These hooks are called by the base alone. The distance is asked for when the camera moves to
    // the vehicle; the start event comes last in the start, and the stop event last in the stop.
    virtual float CameraDistanceFor(const Vehicle& vehicle) const = 0;
    virtual void InvokeOnInteractionStartedEvent(VehicleIdType vehicleIdType) = 0;
    virtual void InvokeOnInteractionStopEvent() = 0;

    void StopInteraction();
    void PutCharacterOnFoot();

    // Held by plain reference, so both services must outlive this one.
    Services::IInputService& _inputService;
    IWeaponModeService& _weaponModeService;
    // Empty until SetPlayerCamera is called, and used without a test when a ride starts.
    engine::Ref<IPlayerCamera> _playerCamera;
    // Keeps its value after a ride, unlike `_vehicle`, so `_interacting` is what tells whether a
    // ride is on.
    engine::Ref<engine::Object> _character;
    engine::Ref<Vehicle> _vehicle;
    // The handlers capture `this` and must not outlive the service.
    engine::Subscriptions _subscriptions;
    bool _interacting = false;
};

/// For cars and machines.
class CarInteractionService final : public VehicleInteractionService, public ICarInteractionService {
public:
    // Carries the id of the vehicle, which the aircraft events leave out.
    static inline engine::Event<VehicleIdType> OnInteractionStarted;
    static inline engine::Event<> OnInteractionStop;

    using VehicleInteractionService::VehicleInteractionService;

private:
    float CameraDistanceFor(const Vehicle& vehicle) const override;
    void InvokeOnInteractionStartedEvent(VehicleIdType id) override { OnInteractionStarted.Raise(id); }
    void InvokeOnInteractionStopEvent() override { OnInteractionStop.Raise(); }
};

/// For one family of aircraft, each with events of its own.
template <class Contract>
class AircraftInteractionService final : public VehicleInteractionService, public Contract {
public:
    // Static members of a template exist once for each `Contract`, so a helicopter ride does not
    // reach the listeners of airplanes.
    static inline engine::Event<> OnInteractionStarted;
    static inline engine::Event<> OnInteractionStop;

    using VehicleInteractionService::VehicleInteractionService;

private:
    float CameraDistanceFor(const Vehicle&) const override { return AircraftCameraDistance; }
    void InvokeOnInteractionStartedEvent(VehicleIdType) override { OnInteractionStarted.Raise(); }
    void InvokeOnInteractionStopEvent() override { OnInteractionStop.Raise(); }
};

using HelicopterInteractionService = AircraftInteractionService<IHelicopterInteractionService>;
using AirplaneInteractionService = AircraftInteractionService<IAirplaneInteractionService>;

} // namespace Code::Logic
