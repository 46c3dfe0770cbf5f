#pragma once

#include "engine/physics/Collider.h"

namespace engine {

/// Where a character capsule was stopped during a move.
struct CollisionFlags {
    bool below = false;
    bool sides = false;
    bool above = false;

    bool OnlyBelow() const { return below && !sides && !above; }
    bool operator==(const CollisionFlags&) const = default;
};

/// An upright capsule that walks: it slides along walls, climbs steps, holds on slopes and works itself out of
/// overlaps. Only `Move` moves it, and it has no gravity of its own. Writing its object's pose teleports it.
class CharacterController final : public CapsuleCollider {
public:
    /// Does nothing while the capsule is switched off.
    CollisionFlags Move(Vec3 motion);

    /// These three tell of the last move. The velocity is the way really made, over the frame's or step's time.
    bool IsGrounded() const { return _flags.below; }
    CollisionFlags Flags() const { return _flags; }
    Vec3 Velocity() const { return _velocity; }

    RigidBody* AttachedBody() const override { return nullptr; }
    void Describe(Fields& fields) override;

private:
    void Awake() override;

    float _stepOffset = 0.35f;
    float _slopeLimit = 45;
    CollisionFlags _flags;
    Vec3 _velocity;
    /// How far above the capsule's lowest point the ground touches it, as on the edge of a step.
    float _supportHeight = 0;
};

} // namespace engine
