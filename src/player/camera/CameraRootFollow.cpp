/*
 * Moves the camera's anchor between two modes: a child of the player at a remembered offset, or a
 * free object that chases a vehicle's follow point in the physics step. Whether _target is set
 * decides the mode.
 */
#include "player/camera/CameraRootFollow.h"

#include "engine/scene/Fields.h"

namespace Code::Logic {

// Both changes of view level the anchor, or each seat's tilt would stay in the view for good.
void CameraRootFollow::OnChangedViewToCar(engine::Object& carFollowPoint, engine::Vec3 newPosition) {
    // Detached first, so that the chase in FixedUpdate alone moves the anchor and the vehicle's
    // tilt can't reach it through a parent.
    ChangeParentTo(nullptr, newPosition);
    GetObject().SetRotation({});
    GetObject().SkipInterpolation();
    _target = carFollowPoint;
}

void CameraRootFollow::ChangeParentToPlayer() {
    GetObject().AttachTo(*_defaultPlayerParent);
    GetObject().SetLocalPosition(_localPositionToPlayer);
    GetObject().SkipInterpolation();
    _target = nullptr;
}

void CameraRootFollow::ChangeParentTo(engine::Object* newParent, engine::Vec3 newPosition) {
    GetObject().SetParent(newParent);
    // Set after the parent, so the anchor ends at this world position whatever the change of
    // parent did to it.
    GetObject().SetPosition(newPosition);
}

void CameraRootFollow::Describe(engine::Fields& fields) {
    fields("_cameraStickiness", _cameraStickiness);
    fields.Required("_defaultPlayerParent", _defaultPlayerParent);
}

void CameraRootFollow::Awake() {
    // Must be read before any change of parent, because ChangeParentToPlayer restores this offset.
    _localPositionToPlayer = GetObject().LocalPosition();
}

void CameraRootFollow::FixedUpdate() {
    if (!_target)
        return;
    // A fraction of the remaining gap, not a speed: at a step of 0.02 s and a stickiness of 10,
    // the anchor closes a fifth of the gap each step.
    const float share = _cameraStickiness * engine::Clock::PhysicsStep;
    GetObject().SetPosition(engine::Lerp(GetObject().Position(), _target->Position(), share));
}

} // namespace Code::Logic
