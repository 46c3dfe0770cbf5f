#pragma once

#include "actors/vehicles/VehicleIdType.h"

namespace engine {
class Object;
}

namespace Code::Infrastructure {
class IFXFactory;
}

namespace Code::Services {
class IInputService;
}

namespace Code::Logic {

/// Who drives a vehicle. `Bot` is only stored: no drive model acts on it.
enum class ControlType { None, Player, Bot };

/// A vehicle as the factory and the interaction services see it.
class IPlayerVehicle {
public:
    virtual ~IPlayerVehicle() = default;

    virtual VehicleIdType GetVehicleIdType() const = 0;
    virtual float CameraDistance() const = 0;
    virtual bool IsAlive() const = 0;
    /// What the camera follows.
    virtual engine::Object& CameraTargetRoot() const = 0;
    /// Once, right after creation. Leaves the vehicle parked.
    virtual void Initialize(Services::IInputService& inputService, Infrastructure::IFXFactory& fxFactory) = 0;
    virtual void SetControl(ControlType controlType) = 0;
};

/// A car or a machine.
class ICar : public virtual IPlayerVehicle {};

/// A vehicle that drops to the ground when the player leaves it.
class IAircraft : public virtual IPlayerVehicle {
public:
    virtual bool IsFalling() const = 0;
};

class IHelicopter : public virtual IAircraft {};
class IAirplane : public virtual IAircraft {};

} // namespace Code::Logic
