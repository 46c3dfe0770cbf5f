/*
 * Pulls a body towards a moving target while keeping the point it was grabbed at under that
 * target. Setup must come before StartFollow, and again after each StopFollow, which forgets both
 * objects.
 */
#include "world/moving/FollowSmooth.h"

#include "engine/physics/RigidBody.h"
#include "frame/helpers/LoggerHelper.h"

namespace Code::Logic {

using engine::Vec3;

namespace {
constexpr float Stickiness = 8;
}

Vec3 FollowSmooth::DraggingPoint() const {
    return _targetObject && _movedObject ? _movedObject->GetObject().Position() + _targetOffset : Vec3(0);
}

void FollowSmooth::Setup(engine::RigidBody& movedObject, engine::Object* targetObject, Vec3 initialTargetPosition) {
    _movedObject = movedObject;
    _targetObject = targetObject;
    _initialTargetPosition = initialTargetPosition;
}

void FollowSmooth::Tick() {
    if (!_following)
        return;
    if (!_targetObject || !_movedObject) {
        Helpers::LoggerHelper::LogError("FollowSmooth",
                                        _targetObject ? "_movedObject == null" : " _targetObject == null");
        return;
    }
    engine::Object& moved = _movedObject->GetObject();
    const Vec3 previous = moved.Position();
    // At 0.02 seconds a frame the share is 8 * 0.02 = 0.16, so a gap of 1 shrinks to 0.84.
    moved.SetPosition(engine::Lerp(previous, _targetObject->Position() - _targetOffset,
                                   Stickiness * _movedObject->Time().DeltaTime()));
    _currentVelocity = moved.Position() - previous;
}

void FollowSmooth::StartFollow() {
    _following = true;
    // Grabbed at height 1 with the body at 0, the offset is 1; a target at height 3 then draws the
    // body to 2.
    _targetOffset = _initialTargetPosition - _movedObject->GetObject().Position();
}

void FollowSmooth::StopFollow() {
    // The throw needs the body and its last step, so it precedes the clearing.
    if (_movedObject)
        _movedObject->AddForce(_currentVelocity * _forceMultiplier, engine::ForceMode::Impulse);
    _following = false;
    _movedObject = nullptr;
    _targetObject = nullptr;
    _currentVelocity = {};
}

} // namespace Code::Logic
