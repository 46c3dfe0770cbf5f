#pragma once

#include "actors/vehicles/Vehicle.h"

namespace Axlework {
class WheelVehicle;
}

namespace Code::Logic {

class VehicleCollisionDetector;

/// A vehicle on wheels: every car, and the base of every machine.
class Car final : public Vehicle, public ICar {
public:
    engine::Event<ControlType> ControlTypeChanged;

    void Initialize(Services::IInputService& inputService, Infrastructure::IFXFactory& fxFactory) override;
    void SetControl(ControlType controlType) override;
    ControlType CurrentControlType() const override;
    void OnDied() override;
    void FinishControlledMove() override;
    void SetupPreview() override;

    /// "_wheelVehicle" and "_collisionDetector" default to the components on the object itself.
    void Describe(engine::Fields& fields) override;

private:
    engine::Ref<Axlework::WheelVehicle> _wheelVehicle;
    engine::Ref<VehicleCollisionDetector> _collisionDetector;
    /// The figure shown at the wheel; optional.
    engine::Ref<engine::Object> _driverSitting;
    /// The top speed, in km/h.
    float _speed = 100;
};

} // namespace Code::Logic
