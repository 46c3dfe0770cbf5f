/*
 * Passes each change of control on to a car's wheel drive, collision detector and driver figure,
 * and to the shared vehicle code. Initialize comes first: it gives the wheel drive its input and
 * leaves the car parked with the detector off. The wheel drive holds the current control type.
 */
#include "actors/vehicles/Car.h"

#include "actors/vehicles/WheelVehicle.h"
#include "actors/vehicles/damage/VehicleCollisionDetector.h"
#include "engine/scene/Fields.h"

namespace Code::Logic {

void Car::Initialize(Services::IInputService& inputService, Infrastructure::IFXFactory& fxFactory) {
    _wheelVehicle->Construct(inputService);
    _wheelVehicle->SetMaxSpeed(_speed);
    _collisionDetector->Disable();
    SetLoose(true);
    InitializeParked(fxFactory);
}

void Car::SetControl(ControlType controlType) {
    _wheelVehicle->SetControl(controlType);
    if (controlType == ControlType::None)
        _collisionDetector->Disable();
    else
        _collisionDetector->Enable();
    ControlTypeChanged.Raise(controlType);
    if (_driverSitting)
        _driverSitting->SetActive(controlType == ControlType::Player);
    ApplyControl(controlType);
}

ControlType Car::CurrentControlType() const {
    return _wheelVehicle->CurrentControlType();
}

void Car::OnDied() {
    // Raised before the control is cleared, because the event carries CurrentControlType and would
    // otherwise tell None.
    InvokeOnDiedEvent();
    _wheelVehicle->SetControl(ControlType::None);
    // This also sets the speed that damage is counted from, so a later SetSpeedOnDamaged still
    // gives 0.
    _wheelVehicle->SetMaxSpeed(0);
    Explode();
}

void Car::FinishControlledMove() {
    Vehicle::FinishControlledMove();
    _wheelVehicle->SetupCenterOfMass();
}

void Car::SetupPreview() {
    Vehicle::SetupPreview();
    _wheelVehicle->SetEnabled(false);
}

void Car::Describe(engine::Fields& fields) {
    Vehicle::Describe(fields);
    fields.OrOwn("_wheelVehicle", _wheelVehicle);
    fields.OrOwn("_collisionDetector", _collisionDetector);
    fields("_driverSitting", _driverSitting);
    fields("_speed", _speed);
}

} // namespace Code::Logic
