#pragma once

#include "engine/scene/Component.h"

namespace engine {
class ConstantForce;
class RigidBody;
} // namespace engine

namespace Code::Logic {

/// Pulls an aircraft that the player has left down to the ground, and freezes it there.
class FallingObject final : public engine::Component {
public:
    /// From `Enable` until it is frozen or disabled.
    bool Falling() const { return _falling; }
    void Enable();
    /// Leaves the body without gravity.
    void Disable(bool kinematic);

    /// "_rigidbody" and "_constantForce" default to the components on the object itself.
    void Describe(engine::Fields& fields) override;

private:
    void Update() override;

    bool IsOnGround() const;
    engine::Routine StopFallingAfterDelay();

    engine::Ref<engine::RigidBody> _rigidbody;
    engine::Ref<engine::ConstantForce> _constantForce;
    engine::Ref<engine::Object> _groundCheckPoint;
    engine::RoutineHandle _stopFallingRoutine;
    float _checkGroundDelay = 0.3f;
    float _checkGroundTimer = 0;
    bool _falling = false;
};

} // namespace Code::Logic
