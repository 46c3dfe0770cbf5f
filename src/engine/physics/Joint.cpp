/*
 * Fills in the Link that holds two bodies together: its anchors, axes, limits and the bodies
 * themselves. TakeRestPose records how the two stand at that moment. Enabling the joint connects
 * the link and disabling it disconnects it. Hinge and ragdoll joints add axes and limits when they
 * wake, and the ragdoll's are ordered twist, side swing, swing.
 */
#include "engine/physics/Joint.h"

#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/simulation/Link.h"
#include "engine/physics/simulation/World.h"
#include "engine/scene/Fields.h"

namespace engine {

namespace {

/// Nearer to a right angle, twist and swing can no longer be told apart.
constexpr float WidestSideSwing = 75;
/// N·m for each kilogram: enough to bring a limb to rest, too little to hold it up.
constexpr float LimbFriction = 0.25f;

// The search starts at the parent, so the object's own body is not found.
RigidBody* BodyAbove(const Object& object) {
    return object.Parent() ? object.Parent()->GetInParents<RigidBody>() : nullptr;
}

} // namespace

Joint::Joint() : _link(std::make_unique<physics::Link>()) {}
Joint::~Joint() = default;

void Joint::SetConnectedBody(RigidBody* body) {
    _connectedBody = body;
    TakeRestPose();
    // A joint that is already active has to be connected again, now to the new body.
    if (IsActiveAndEnabled())
        OnEnable();
}

void Joint::SetAnchor(Vec3 anchor) {
    _anchor = anchor;
    TakeRestPose();
}

void Joint::Describe(Fields& fields) {
    fields("connectedBody", _connectedBody);
    fields("anchor", _anchor);
}

void Joint::Awake() {
    TakeRestPose();
}

void Joint::OnEnable() {
    _link->Connect(GetObject().Require<RigidBody>().GetBody(), _connectedBody ? &_connectedBody->GetBody() : nullptr,
                   GetEngine().Get<Physics>().GetWorld().Immovable());
}

void Joint::OnDisable() {
    _link->Disconnect();
}

void Joint::TakeRestPose() {
    const Pose& own = GetObject().WorldPose();
    const Pose holder = _connectedBody ? _connectedBody->GetObject().WorldPose() : Pose();
    const Quat unturn = glm::conjugate(holder.rotation);
    _link->anchor = _anchor * own.scale;
    // The anchor as seen from the holder, leaving out the holder's scale: a world anchor at (1, 2,
    // 0) and an unturned holder at (0, 2, 0) give (1, 0, 0).
    _link->anchorInHolder = unturn * (own.TransformPoint(_anchor) - holder.position);
    _link->rotationInHolder = unturn * own.rotation;
    _link->WakeBodies();
}

void HingeJoint::SetAxis(Vec3 axis) {
    if (Normalized(axis) == Vec3(0))
        return;
    if (std::exchange(_axis, axis) != axis)
        GetLink().WakeBodies();
    // Set even if the axis has not changed, because Awake passes in `_axis` itself.
    GetLink().axes = FromToRotation(axis::Forward, axis);
}

void HingeJoint::Describe(Fields& fields) {
    Joint::Describe(fields);
    fields("axis", _axis);
}

void HingeJoint::Awake() {
    const Vec2 Free{1, -1};
    Joint::Awake();
    SetAxis(_axis);
    // A least value above the most marks the third axis, the hinge's own, as free; the other two
    // are held at 0.
    GetLink().limits = {Vec2(0), Vec2(0), Free};
}

void RagdollJoint::Describe(Fields& fields) {
    Joint::Describe(fields);
    fields("twistAxis", _twistAxis);
    fields("swingAxis", _swingAxis);
    fields("twist", _twist);
    fields("swing", _swing);
    fields("sideSwing", _sideSwing);
    if (Normalized(glm::cross(_swingAxis, _twistAxis)) == Vec3(0))
        fields.Fail("the swing axis must lie across the twist axis");
    if (_twist.x > _twist.y || _swing.x > _swing.y || _sideSwing.x > _sideSwing.y)
        fields.Fail("a limit is [least, most]");
}

void RagdollJoint::Awake() {
    // This takes the rest pose as well, which is why Joint::Awake is not called.
    SetConnectedBody(ConnectedBody() ? ConnectedBody() : BodyAbove(GetObject()));
    const Vec3 twist = glm::normalize(_twistAxis);
    const Vec3 side = glm::normalize(glm::cross(_swingAxis, twist));
    physics::Link& link = GetLink();
    // Twist (0, 1, 0) and swing (1, 0, 0) give side (0, 0, 1) and a third axis (1, 0, 0). If the
    // swing axis is not square to the twist axis, the third axis is the part of it that is.
    link.axes = glm::quat_cast(glm::mat3(twist, side, glm::cross(twist, side)));
    // A side swing of [-90, 20] becomes [-75, 20].
    link.limits = {_twist, glm::clamp(_sideSwing, -WidestSideSwing, WidestSideSwing), _swing};
    link.friction = LimbFriction;
    JoinFamily();
}

void RagdollJoint::JoinFamily() {
    RigidBody& limb = GetObject().Require<RigidBody>();
    RigidBody* hips = &limb;
    // Climbs until a body has no RagdollJoint or has no body above it. From a shin this passes the
    // thigh and ends at the hips.
    while (hips->GetObject().Get<RagdollJoint>() && BodyAbove(hips->GetObject()))
        hips = BodyAbove(hips->GetObject());
    // Limbs in between are left out, as each joins when its own joint wakes. There may be no body
    // above the hips, hence the null test.
    for (RigidBody* member : {&limb, hips, BodyAbove(hips->GetObject())})
        if (member)
            member->GetBody().family = hips->GetObject().Id();
}

} // namespace engine
