/*
 * Passes one rigid body back and forth between the flight model and the falling component. Both
 * write its kinematic, gravity and rotation settings, so `SetControl` shuts one down before it
 * starts the other. A control type other than `Player` and `None` changes nothing.
 */
#include "actors/aircraft/FlightController.h"

#include "actors/aircraft/FallingObject.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/Fields.h"
#include "frame/input/IInputService.h"

namespace Code::Logic {

using engine::Euler;
using engine::EulerAngles;

void FlightController::SetControl(ControlType controlType) {
    if (controlType == ControlType::Player) {
        _fallingObject->Disable(false);
        Enable();
        _isControlled = true;
    } else if (controlType == ControlType::None) {
        _isControlled = false;
        // `Disable` makes the body kinematic and the falling component undoes that. The other way
        // round, the aircraft would hang in the air.
        Disable();
        _fallingObject->Enable();
    }
}

void FlightController::Disable() {
    _rigidbody->SetKinematic(true);
    SetEnabled(false);
}

void FlightController::Describe(engine::Fields& fields) {
    fields.OrOwn("_rigidbody", _rigidbody);
    fields.OrOwn("_fallingObject", _fallingObject);
}

void FlightController::Enable() {
    _rigidbody->SetKinematic(false);
    _rigidbody->SetFreezeRotation(true);
    SetEnabled(true);
}

engine::Vec2 FlightController::Stick() const {
    // Each axis is clamped by itself, so a diagonal push can be longer than 1.
    return glm::clamp(engine::Vec2{_inputService->HorizontalAxis(), _inputService->VerticalAxis()}, -1.0f, 1.0f);
}

void FlightController::SetVerticalSpeed(float speed) {
    _rigidbody->SetVelocity(engine::WithY(_rigidbody->Velocity(), speed));
}

void FlightController::Steer(float pitch, float yaw, float roll) {
    constexpr float LeanRate = 1.5f;
    engine::Object& body = _rigidbody->GetObject();
    const float heading = EulerAngles(body.LocalRotation()).y + yaw;
    const engine::Vec3 leaning =
        EulerAngles(engine::Slerp(body.Rotation(), Euler(pitch, heading, roll), engine::Clock::PhysicsStep * LeanRate));
    // The yaw is applied whole, while pitch and roll cover only part of the way: with a physics
    // step of 0.02 s, 3% in each step. The blended heading is dropped, as it would lag behind.
    body.SetRotation(Euler(leaning.x, heading, leaning.z));
}

} // namespace Code::Logic
