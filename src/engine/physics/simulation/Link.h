#pragma once

#include "engine/core/Math.h"

#include <array>
#include <memory>
#include <utility>

class btGeneric6DofSpring2Constraint;
class btRigidBody;
class btTypedConstraint;

namespace engine::physics {

class Body;

/// What a `Joint` is in the simulation: a shared point, and limits to the turning about it.
class Link {
public:
    Link();
    ~Link();

    /// Without a holder, the body hangs from `immovable`.
    void Connect(Body& body, Body* holder, btRigidBody& immovable);
    void Disconnect();

    Body* Other(const Body& body) const { return &body == _body ? _holder : _body; }
    bool HoldsDynamicBody() const;
    void WakeBodies();
    /// The constraint for this step; null when it has been given out already or a body is switched off.
    btTypedConstraint* Prepare(std::uint64_t step);

    /// The rest pose, in the unscaled spaces of the two objects.
    Vec3 anchor;
    Vec3 anchorInHolder;
    Quat rotationInHolder;
    /// The body twists about x of these axes, and swings about z and, less than a right angle, about y.
    Quat axes;
    /// Degrees about each of the three. A turn whose least is above its most is free.
    std::array<Vec2, 3> limits{};
    /// The torque that resists turning, in N·m for each kilogram of the body.
    float friction = 0;

private:
    Body* _body = nullptr;
    Body* _holder = nullptr;
    std::unique_ptr<btGeneric6DofSpring2Constraint> _constraint;
    std::uint64_t _preparedStep = 0;
};

} // namespace engine::physics
