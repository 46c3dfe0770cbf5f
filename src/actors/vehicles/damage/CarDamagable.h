#pragma once

#include "actors/vehicles/damage/VehicleDamagableBase.h"

namespace Axlework {
class WheelVehicle;
}

namespace Code::Logic {

class Car;

/// The damage receiver of the player's cars and machines, which slow down when they smoke.
class CarDamagable final : public VehicleDamagableBase {
public:
    /// "_car" and "_wheelVehicle" default to the components on the object itself.
    void Describe(engine::Fields& fields) override;

private:
    void DamagedToTreshold() override;
    void OnKillingHit(engine::Vec3 direction) override;

    engine::Ref<Car> _car;
    engine::Ref<Axlework::WheelVehicle> _wheelVehicle;
};

} // namespace Code::Logic
