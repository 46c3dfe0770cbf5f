/*
 * Drops the body with gravity plus a constant downward force and looks for ground at intervals.
 * Once the ray from the check point hits something, a routine waits and then calls
 * `Disable(true)`, which freezes the body. An earlier `Disable` stops that routine, so a freeze
 * still pending can't catch an aircraft that is flying again.
 */
#include "actors/aircraft/FallingObject.h"

#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/Fields.h"

namespace Code::Logic {

void FallingObject::Enable() {
    constexpr float PullDown = 25000;
    _constantForce->SetForce(engine::axis::Down * PullDown);
    _constantForce->SetEnabled(true);
    SetEnabled(true);
    _checkGroundTimer = 0;
    _falling = true;
    _rigidbody->SetKinematic(false);
    _rigidbody->SetUseGravity(true);
    _rigidbody->SetFreezeRotation(false);
}

void FallingObject::Disable(bool kinematic) {
    _falling = false;
    _rigidbody->SetKinematic(kinematic);
    _rigidbody->SetUseGravity(false);
    _stopFallingRoutine.Stop();
    SetEnabled(false);
    _constantForce->SetEnabled(false);
    _constantForce->SetForce({});
}

void FallingObject::Describe(engine::Fields& fields) {
    fields.OrOwn("_rigidbody", _rigidbody);
    fields.OrOwn("_constantForce", _constantForce);
    fields.Required("_groundCheckPoint", _groundCheckPoint);
    fields("_checkGroundDelay", _checkGroundDelay);
}

void FallingObject::Update() {
    // The first hit decides: if the body bounces off the ground during the wait, the countdown
    // still runs on.
    if (_stopFallingRoutine.IsRunning())
        return;
    // At the default 0.3 s a ray is cast about three times a second, not in every frame.
    if (_checkGroundTimer < _checkGroundDelay) {
        _checkGroundTimer += Time().DeltaTime();
        return;
    }
    _checkGroundTimer = 0;
    if (IsOnGround())
        _stopFallingRoutine = StartRoutine(StopFallingAfterDelay());
}

bool FallingObject::IsOnGround() const {
    // The reach is short, so the check point has to sit close to the underside of the body.
    constexpr float Reach = 0.25f;
    return GetEngine()
        .Get<engine::Physics>()
        .Raycast({_groundCheckPoint->Position(), engine::axis::Down}, Reach)
        .has_value();
}

engine::Routine FallingObject::StopFallingAfterDelay() {
    constexpr float SettlingSeconds = 2;
    co_await engine::RealSeconds(SettlingSeconds);
    Disable(true);
}

} // namespace Code::Logic
