#pragma once

#include "engine/physics/geometry/Form.h"

#include <optional>

// Distances and casts for rays, spheres and capsules. They are worked out directly, as iterative methods are off by
// centimetres against a box the size of a map.
namespace engine::physics {

/// The shortest way from a primitive to a round form.
struct Gap {
    /// Negative in an overlap.
    float distance = 0;
    /// On the primitive, and away from it.
    Vec3 point;
    Vec3 normal;
    /// At the back of a triangle, which holds nothing up.
    bool fromBehind = false;
};

/// Where something that moves is stopped.
struct Impact {
    float distance = 0;
    Vec3 point;
    Vec3 normal;
    int triangleIndex = -1;
};

Gap GapBetween(const Round& round, const Primitive& primitive);

/// How far a round form can move until `clearance` is left. One that is closer already may only move away.
std::optional<Impact> Sweep(const Round& round, Vec3 direction, float maxDistance, const Primitive& primitive,
                            float clearance);

/// The first hit of a ray, or of a sphere with a positive radius. It misses what it starts inside.
std::optional<Impact> Cast(const Ray& ray, float radius, float maxDistance, const Primitive& primitive);
std::optional<Impact> Cast(const Ray& ray, float radius, float maxDistance, const Form& form);

} // namespace engine::physics
