/*
 * Sizes the plate for its load, ties it by a hinge to the crane's hook and lets physics swing it.
 * Initialize has to run once the plate stands in its place, as the rope lengths and the anchor are
 * taken from the positions at that moment. Each frame then updates the hinge axis and the grounded
 * flag that the crane reads.
 */
#include "actors/machinery/CraneObjectPlatform.h"

#include "actors/machinery/CraneInteractionService.h"
#include "engine/physics/Joint.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/Fields.h"

namespace Code::Logic {

using engine::Vec3;

void CraneObjectPlatform::Initialize(Vec3 objectSize, engine::RigidBody& hookRbPoint) {
    // Added once to each dimension: a load of 2 by 4 gets a plate of 2.15 by 4.15, which is 0.075
    // over on each side.
    constexpr float Margin = 0.15f;
    const engine::Vec2 size{objectSize.x + Margin, objectSize.z + Margin};
    _platform->SetLocalScale({size.x, _platform->LocalScale().y, size.y});

    _hookRbPoint = hookRbPoint;
    _pickUpHookPosition = hookRbPoint.GetObject().Position();
    const Vec3 position = GetObject().Position();
    // The ropes meet straight above the plate at the hook's height. FitRopes reads this point, so
    // it must be placed first.
    _topPoint->SetPosition(engine::WithY(position, _pickUpHookPosition.y));
    FitRopes(size / 2.0f);

    _hingeJoint->SetConnectedBody(&hookRbPoint);
    // With the hook at height 5 and the plate at 2, the anchor lies 3 above the body.
    _hingeJoint->SetAnchor(engine::axis::Up * (_pickUpHookPosition.y - position.y));
    _rigidbody->SetKinematic(false);
    _rigidbody->SetUseGravity(true);
}

void CraneObjectPlatform::Remove() {
    GetObject().Destroy();
}

void CraneObjectPlatform::Describe(engine::Fields& fields) {
    fields.Required("_corners", _corners);
    fields.Required("_ropes", _ropes);
    fields.Required("_platform", _platform);
    fields.Required("_topPoint", _topPoint);
    fields.OrOwn("_rigidbody", _rigidbody);
    fields.OrOwn("_hingeJoint", _hingeJoint);
}

void CraneObjectPlatform::Update() {
    constexpr float GroundReach = 0.25f;
    // The axis follows the horizontal direction in which the hook has moved since the pick-up.
    if (_hookRbPoint)
        _hingeJoint->SetAxis(
            engine::Horizontal(engine::Normalized(_hookRbPoint->GetObject().Position() - _pickUpHookPosition)));
    _grounded = RestsOnSurface(GetEngine(), GetObject().Position(), GroundReach);
}

void CraneObjectPlatform::FitRopes(engine::Vec2 halfSize) {
    // The order must match that of `_corners`. With a half size of (1, 2), the second corner lands
    // at (1, 0, 2).
    const std::array<Vec3, CornerCount> sides{{{-1, 0, 1}, {1, 0, 1}, {1, 0, -1}, {-1, 0, -1}}};
    const Vec3 top = _topPoint->Position();
    for (std::size_t index = 0; index < CornerCount; ++index) {
        engine::Object& corner = *_corners[index];
        corner.SetLocalPosition(sides[index] * Vec3{halfSize.x, 0, halfSize.y});
        corner.LookAt(top);
        // Measured after the corner has moved, since the length depends on its new place.
        _ropes[index]->SetLocalScale({1, glm::distance(corner.Position(), top), 1});
    }
}

} // namespace Code::Logic
