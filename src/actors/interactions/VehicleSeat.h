#pragma once

#include "actors/vehicles/VehicleIdType.h"
#include "engine/scene/Component.h"

namespace Code::Logic {

class IAirplane;
class ICar;
class IHelicopter;
class Vehicle;

/// The families of vehicle. The machines are cars.
enum class AutoInteractableType { None, Car, Helicopter, Airplane };

/// Something that the player uses just by walking into it.
class IAutoInteractable {
public:
    virtual ~IAutoInteractable() = default;

    virtual AutoInteractableType GetInteractableType() const = 0;
};

/// Where the player is kept during a ride, and where he stands afterwards. He finds it by the trigger beside it.
class VehicleSeat : public engine::Component, public IAutoInteractable {
public:
    AutoInteractableType GetInteractableType() const final { return _interactableType; }
    Vehicle& GetVehicle() const { return *_vehicle; }
    VehicleIdType GetVehicleIdType() const;
    /// Not in a wreck, nor in a falling aircraft.
    bool CanBeEntered() const;

    void Describe(engine::Fields& fields) override;

protected:
    explicit VehicleSeat(AutoInteractableType interactableType) : _interactableType(interactableType) {}

private:
    engine::Ref<Vehicle> _vehicle;
    AutoInteractableType _interactableType;
};

class CarSeat final : public VehicleSeat {
public:
    CarSeat() : VehicleSeat(AutoInteractableType::Car) {}

    ICar& GetCar() const;
};

class HelicopterSeat final : public VehicleSeat {
public:
    HelicopterSeat() : VehicleSeat(AutoInteractableType::Helicopter) {}

    IHelicopter& GetHelicopter() const;
};

class AirplaneSeat final : public VehicleSeat {
public:
    AirplaneSeat() : VehicleSeat(AutoInteractableType::Airplane) {}

    IAirplane& GetAirplane() const;
};

} // namespace Code::Logic
