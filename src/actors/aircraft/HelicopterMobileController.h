#pragma once

#include "actors/aircraft/FlightController.h"

namespace engine {
class Spinner;
}

namespace Code::Logic {

/// Flies a helicopter: the climb buttons lift and lower it, the stick leans, drives and turns it. Left alone it hovers.
class HelicopterMobileController final : public FlightController {
public:
    void Disable() override;

    /// From -8, sinking, to 8, climbing.
    float EngineForce() const { return _engineForce; }
    /// Also spins the rotors up.
    void SetEngineForce(float value);
    /// One frame's change of the engine force by the climb buttons.
    void HandleInput();

    /// "SubRotorController" is optional.
    void Describe(engine::Fields& fields) override;

private:
    static constexpr float MaxRotarSpeed = 1100;

    void Enable() override;
    void Update() override;
    void FixedUpdate() override;

    /// Until the rotors have reached their working speed, they speed up to this and never slow down.
    void SpinUpTo(float speed);
    void SetRotarsSpeed(float main, float back);
    void Lift();

    engine::Ref<engine::Spinner> _mainRotorController;
    engine::Ref<engine::Spinner> _subRotorController;
    engine::Ref<engine::Object> _propellerCollider;
    /// Degrees in each physics step.
    float _turnForce = 3;
    float _forwardForce = 10;
    float _upForce = 2;
    /// The largest pitch and roll.
    float _turnTiltForce = 30;
    float _effectiveHeight = 100;
    float _stopSpeed = 10;

    float _engineForce = 0;
    /// The stick's push, built up over time.
    float _forwardMove = 0;
    bool _reachedRotarSpeed = false;
};

} // namespace Code::Logic
