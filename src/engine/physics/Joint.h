#pragma once

#include "engine/scene/Object.h"

namespace engine {

class RigidBody;

namespace physics {
class Link;
}

/// Pins a point of the `RigidBody` beside it to another body, which it then does not collide with. The two are taken
/// to be at rest as they stand when the joint wakes, or when its anchor or connected body is set.
class Joint : public EngineComponent {
public:
    Joint();
    ~Joint() override;

    /// Without one the body is pinned to the world.
    RigidBody* ConnectedBody() const { return _connectedBody; }
    void SetConnectedBody(RigidBody* body);
    /// In the object's space.
    Vec3 Anchor() const { return _anchor; }
    void SetAnchor(Vec3 anchor);

    void Describe(Fields& fields) override;

protected:
    physics::Link& GetLink() const { return *_link; }

    void Awake() override;

private:
    void OnEnable() override;
    void OnDisable() override;
    void TakeRestPose();

    std::unique_ptr<physics::Link> _link;
    Ref<RigidBody> _connectedBody;
    Vec3 _anchor;
};

/// Lets its body swing freely about one axis.
class HingeJoint final : public Joint {
public:
    /// In the object's space. A zero vector is ignored.
    Vec3 Axis() const { return _axis; }
    void SetAxis(Vec3 axis);

    void Describe(Fields& fields) override;

private:
    void Awake() override;

    Vec3 _axis = axis::Right;
};

/// Joins a limb to the part it hangs from, by default the nearest body above it. Each limit is `[least, most]` degrees
/// from the rest pose, signed as `AngleAxis`; a knee is a one-way `swing` with the other two `[0, 0]`. The parts of a
/// ragdoll collide neither with each other nor with the body above its hips.
class RagdollJoint final : public Joint {
public:
    void Describe(Fields& fields) override;

private:
    void Awake() override;
    void JoinFamily();

    Vec3 _twistAxis = axis::Up;
    Vec3 _swingAxis = axis::Right;
    Vec2 _twist{-20, 20};
    Vec2 _swing{-40, 40};
    Vec2 _sideSwing{-20, 20};
};

} // namespace engine
