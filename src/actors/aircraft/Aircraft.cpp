/*
 * Ties a vehicle to its flight controller and to the component that makes it fall. Initialize
 * leaves the aircraft parked with its controller disabled, and SetControl later passes on who
 * flies it. The centre of mass recorded at the start is put back whenever a controlled move ends.
 */
#include "actors/aircraft/Aircraft.h"

#include "actors/aircraft/FallingObject.h"
#include "actors/aircraft/FlightController.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/Fields.h"

namespace Code::Logic {

void Aircraft::Initialize(Services::IInputService& inputService, Infrastructure::IFXFactory& fxFactory) {
    _controller->Construct(inputService);
    _controller->Disable();
    _centerOfMass = Body().CenterOfMass();
    // It is made a little above the ground.
    SetLoose(true);
    InitializeParked(fxFactory);
}

void Aircraft::SetControl(ControlType controlType) {
    _controlType = controlType;
    _controller->SetControl(controlType);
    if (_pilotSitting)
        _pilotSitting->SetActive(controlType == ControlType::Player);
    ApplyControl(controlType);
}

bool Aircraft::IsFalling() const {
    return _fallingObject->Falling();
}

void Aircraft::StartControlledMove(ControlledMoveType controlledMoveType, engine::Object* target,
                                   engine::Vec3 initialTargetPosition) {
    // The end of its fall would freeze it in the air.
    if (IsFalling())
        _fallingObject->Disable(false);
    Vehicle::StartControlledMove(controlledMoveType, target, initialTargetPosition);
}

void Aircraft::FinishControlledMove() {
    Vehicle::FinishControlledMove();
    Body().SetCenterOfMass(_centerOfMass);
}

void Aircraft::Describe(engine::Fields& fields) {
    Vehicle::Describe(fields);
    fields.OrOwn("_controller", _controller);
    fields.OrOwn("_fallingObject", _fallingObject);
    fields("_pilotSitting", _pilotSitting);
}

void Helicopter::OnDied() {
    // The controller stops before the explosion. Airplane has no such override, so its controller
    // is left as it was.
    Controller().Disable();
    Aircraft::OnDied();
}

void Airplane::Initialize(Services::IInputService& inputService, Infrastructure::IFXFactory& fxFactory) {
    // This has to come before the base call, which records the centre of mass; otherwise the end
    // of a controlled move would restore the old one.
    Body().SetCenterOfMass(engine::axis::Forward);
    Aircraft::Initialize(inputService, fxFactory);
}

} // namespace Code::Logic
