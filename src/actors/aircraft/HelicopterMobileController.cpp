/*
 * Turns two inputs into motion. The climb axis builds up an engine force in `Update`, which `Lift`
 * turns into vertical motion in the physics step; the stick builds up forward thrust and sets the
 * attitude through `Steer`. Gravity is off in flight, so height is held without any force. Both
 * inputs also spin up the rotors.
 */
#include "actors/aircraft/HelicopterMobileController.h"

#include "engine/animation/Spinner.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/Fields.h"
#include "frame/input/IInputService.h"

namespace Code::Logic {

using engine::Clock;

void HelicopterMobileController::Disable() {
    _propellerCollider->SetActive(false);
    SetRotarsSpeed(0, 0);
    FlightController::Disable();
}

void HelicopterMobileController::Describe(engine::Fields& fields) {
    FlightController::Describe(fields);
    fields.Required("MainRotorController", _mainRotorController);
    fields("SubRotorController", _subRotorController);
    fields.Required("_propellerCollider", _propellerCollider);
    fields("TurnForce", _turnForce);
    fields("ForwardForce", _forwardForce);
    fields("UpForce", _upForce);
    fields("TurnTiltForce", _turnTiltForce);
    fields("EffectiveHeight", _effectiveHeight);
    fields("stopSpeed", _stopSpeed);
}

void HelicopterMobileController::Enable() {
    _propellerCollider->SetActive(true);
    // `Disable` stops the rotors but leaves this flag set. Without the reset, `SpinUpTo` would do
    // nothing on the next flight and the rotors would stand still.
    _reachedRotarSpeed = false;
    Body().SetUseGravity(false);
    FlightController::Enable();
}

void HelicopterMobileController::Update() {
    HandleInput();
    const float push = Stick().y;
    // Only the sign of the push counts, so a light push builds up as far as a full one. Letting go
    // drops the thrust to 0 at once.
    _forwardMove = push == 0 ? 0 : glm::clamp(_forwardMove + glm::sign(push) * Clock::PhysicsStep, -1.0f, 1.0f);
    SpinUpTo(glm::abs(push) * MaxRotarSpeed);
}

void HelicopterMobileController::FixedUpdate() {
    constexpr float CruisingSpeed = 10;
    Body().SetKinematic(false);
    Lift();
    // The thrust ends at the cruising speed, but nothing here brakes a faster body. The factor of
    // the mass gives heavy and light bodies the same acceleration.
    if (glm::length(engine::Horizontal(Body().Velocity())) < CruisingSpeed)
        Body().AddRelativeForce(engine::axis::Forward * _forwardMove * _forwardForce * Body().Mass());
    const engine::Vec2 stick = Stick();
    Steer(_turnTiltForce * stick.y, _turnForce * stick.x, -_turnTiltForce * stick.x);
}

void HelicopterMobileController::HandleInput() {
    constexpr float RisePerFrame = 0.1f, FallPerFrame = 0.12f, FullForce = 8;
    const float climb = InputService().VehicleVerticalAxis();
    const float change = climb > 0 ? RisePerFrame : -FallPerFrame;
    // From 0 a full climb takes 80 frames of 0.1. Reversing without letting go must first work off
    // the old force: from 8, at 0.12 a frame, it takes 67 frames to get below 0. Releasing the
    // buttons clears it at once.
    SetEngineForce(climb == 0 ? 0 : glm::clamp(_engineForce + change, -FullForce, FullForce));
}

void HelicopterMobileController::SetEngineForce(float value) {
    constexpr float RotorSpeedPerForce = 140;
    // The full force of 8 asks for 1120, just above `MaxRotarSpeed`, so a full climb is enough to
    // bring the rotors to their working speed.
    SpinUpTo(value * RotorSpeedPerForce);
    _engineForce = value;
}

void HelicopterMobileController::SpinUpTo(float speed) {
    if (!_reachedRotarSpeed && _mainRotorController->Speed() < speed)
        SetRotarsSpeed(speed, speed / 2);
}

void HelicopterMobileController::SetRotarsSpeed(float main, float back) {
    _mainRotorController->SetSpeed(main);
    if (_subRotorController)
        _subRotorController->SetSpeed(back);
    if (_mainRotorController->Speed() >= MaxRotarSpeed)
        _reachedRotarSpeed = true;
}

void HelicopterMobileController::Lift() {
    constexpr float FastestClimb = 25, FastestDescent = -15;
    constexpr float DescentForce = 20000, ForceAgainstClimb = 30000, SpeedLostPerStep = 0.3f;
    engine::RigidBody& body = Body();
    float speed = body.Velocity().y;
    if (_engineForce > 0) {
        // Above the effective height the lift is only withheld. The height itself isn't clamped,
        // and a climbing body keeps its speed.
        if (GetObject().Position().y < _effectiveHeight && speed < FastestClimb)
            body.AddRelativeForce(engine::axis::Up * _engineForce * body.Mass() * _upForce);
    } else if (_engineForce < 0) {
        // Remembered before the speed is cut, so the stronger force still acts in the step that
        // ends the climb: 0.2 becomes -0.1, yet the push is 30000.
        const bool climbing = speed > 0;
        if (climbing)
            SetVerticalSpeed(speed -= SpeedLostPerStep);
        if (speed > FastestDescent)
            body.AddRelativeForce(engine::axis::Down * (climbing ? ForceAgainstClimb : DescentForce));
    } else if (speed != 0) {
        // A climb fades out, by 0.2 in a step of 0.02 s at the default `_stopSpeed`, while sinking
        // ends in one step: from -5, the maximum of -5.2 and 0 is 0.
        SetVerticalSpeed(glm::max(speed - Clock::PhysicsStep * _stopSpeed, 0.0f));
    }
}

} // namespace Code::Logic
