#pragma once

#include "engine/core/Math.h"

// What a component inherits to hear from physics. It is called while its object is active, and may destroy, disable
// or re-parent anything.
namespace engine {

class Collider;

/// Hears of the overlaps of the colliders on its object and, beside a `RigidBody`, of all that body's colliders.
class TriggerListener {
public:
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    /// Also when one of the two was switched off, but not when it was destroyed.
    virtual void OnTriggerExit(Collider& /*other*/) {}

protected:
    ~TriggerListener() = default;
};

/// The first touch of two solid colliders, at least one of them in a dynamic body.
struct Collision {
    Collider& other;
    Vec3 point;
    /// Points away from `other`.
    Vec3 normal;
    /// The velocity of `other` as seen from the listener, before the impact.
    Vec3 relativeVelocity;
};

/// Hears of the collisions of the same colliders as a `TriggerListener` would.
class CollisionListener {
public:
    virtual void OnCollisionEnter(const Collision& collision) = 0;

protected:
    ~CollisionListener() = default;
};

/// Something that a character capsule ran into or stood on.
struct CharacterContact {
    Collider& collider;
    Vec3 point;
    Vec3 normal;
    /// The unit direction the capsule was moving in when it hit.
    Vec3 moveDirection;
};

/// Beside a `CharacterController`: called at the end of each `Move`, once for each contact.
class CharacterContactListener {
public:
    virtual void OnCharacterContact(const CharacterContact& contact) = 0;

protected:
    ~CharacterContactListener() = default;
};

} // namespace engine
