#pragma once

#include "actors/aircraft/FlightController.h"

namespace Code::Logic {

/// Flies an airplane: the throttle gives lift and thrust, and the stick points the nose. With the throttle shut the
/// airplane drops and cannot be steered.
class AirplaneMobileController final : public FlightController {
public:
    void Disable() override;

    /// The motor, from 0 to 1. It follows the throttle with a lag.
    float ForwardMove() const { return _forwardMove; }

    void Describe(engine::Fields& fields) override;

private:
    void Enable() override;
    void Update() override;
    void FixedUpdate() override;

    /// Degrees in each physics step.
    float _turnForce = 3;
    /// The largest pitch and roll.
    float _turnTiltForce = 30;
    float _maxHeight = 105;
    /// From this motor value on the wings carry the whole weight.
    float _minMotorValue = 0.2f;
    /// No thrust from this speed on, in m/s.
    float _maxSpeed = 10;
    float _forwardForce = 30;

    float _forwardMove = 0;
};

} // namespace Code::Logic
