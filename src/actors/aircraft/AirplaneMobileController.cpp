/*
 * Flies an airplane from the player's input: Update turns the throttle into a motor value, and
 * FixedUpdate turns that value into lift and thrust. Gravity is on only while the controller is
 * enabled, and enabling it also clears the speed and the motor.
 */
#include "actors/aircraft/AirplaneMobileController.h"

#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/Fields.h"
#include "frame/input/IInputService.h"

namespace Code::Logic {

void AirplaneMobileController::Disable() {
    Body().SetUseGravity(false);
    FlightController::Disable();
}

void AirplaneMobileController::Describe(engine::Fields& fields) {
    FlightController::Describe(fields);
    fields("_turnForce", _turnForce);
    fields("_turnTiltForce", _turnTiltForce);
    fields("_maxHeight", _maxHeight);
    fields("_minMotorValue", _minMotorValue);
    fields("defaultSpeed", _maxSpeed);
    fields("_forwardForce", _forwardForce);
}

void AirplaneMobileController::Enable() {
    FlightController::Enable();
    Body().SetUseGravity(true);
    Body().SetVelocity({});
    _forwardMove = 0;
}

void AirplaneMobileController::Update() {
    constexpr float MotorRate = 0.4f;
    const float throttle = InputService().VehicleVerticalAxis();
    // Letting go stops the motor at once, while a negative throttle leaves it as it is. From rest,
    // full throttle takes 1 / 0.4 = 2.5 seconds to reach 1.
    if (throttle == 0)
        _forwardMove = 0;
    else if (throttle > 0)
        _forwardMove = engine::MoveTowards(_forwardMove, glm::min(throttle, 1.0f), MotorRate * Time().DeltaTime());
}

void AirplaneMobileController::FixedUpdate() {
    if (InputService().VehicleVerticalAxis() != 0) {
        const engine::Vec2 stick = Stick();
        Steer(-_turnTiltForce * stick.y, _turnForce * stick.x, -_turnTiltForce * stick.x);
    }
    engine::RigidBody& body = Body();
    const float weight = body.Mass() * glm::length(GetEngine().Get<engine::Physics>().Gravity());
    // Lift grows with the motor until it cancels the weight: with a `_minMotorValue` of 0.5, a
    // motor at 0.25 carries half of it, and any value from 0.5 up carries it all but no more.
    body.AddForce(engine::axis::Up * weight * engine::Clamp01(_forwardMove / _minMotorValue));
    if (glm::length(body.Velocity()) < _maxSpeed)
        body.AddRelativeForce(engine::axis::Forward * _forwardMove * _forwardForce * body.Mass());
    // Only the climb is cut, or an airplane that had crept above the ceiling could hardly come down again.
    if (GetObject().Position().y > _maxHeight && body.Velocity().y > 0)
        SetVerticalSpeed(0);
}

} // namespace Code::Logic
