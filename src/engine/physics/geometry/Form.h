#pragma once

#include "engine/core/Math.h"

#include <variant>
#include <vector>

namespace engine::physics {

class Surface;

/// All points within `radius` of the segment from `a` to `b`: a capsule, a sphere or a point.
struct Round {
    Vec3 a;
    Vec3 b;
    float radius = 0;

    Vec3 Center() const { return (a + b) * 0.5f; }
    Round Moved(Vec3 offset) const { return {a + offset, b + offset, radius}; }
};

/// A box whose axes are the columns of `axes`.
struct Cuboid {
    Vec3 center;
    glm::mat3 axes{1};
    Vec3 half;

    Vec3 ToLocal(Vec3 point) const { return (point - center) * axes; }
    Vec3 ToWorld(Vec3 local) const { return center + axes * local; }
    /// Bit 0, 1 and 2 of `index` choose the side along x, y and z.
    Vec3 Corner(int index) const;
};

/// Solid from the side of its normal only.
struct Triangle {
    Vec3 a;
    Vec3 b;
    Vec3 c;
    Vec3 normal;
    /// Its place in a concave mesh, else -1.
    int index = -1;

    /// Whether a point lies straight over or under it.
    bool Covers(Vec3 point) const;
};

/// A placed `Surface`.
struct Shell {
    enum class Kind { Hull, Concave, Terrain };

    Surface* surface = nullptr;
    Kind kind = Kind::Concave;
    Pose pose;
};

/// What colliders are made of.
using Form = std::variant<Round, Cuboid, Shell>;
/// What forms are taken apart into for measuring distances.
using Primitive = std::variant<Round, Cuboid, Triangle>;

inline float Smallest(Vec3 vector) {
    return glm::min(vector.x, glm::min(vector.y, vector.z));
}
inline float Largest(Vec3 vector) {
    return glm::max(vector.x, glm::max(vector.y, vector.z));
}
inline Bounds Grown(const Bounds& bounds, float margin) {
    return {bounds.min - margin, bounds.max + margin};
}

Form Transformed(const Form& form, const Pose& pose);
Bounds BoundsOf(const Form& form);
/// A large ball that fits into the middle of a convex form.
Round CoreOf(const Form& form);
void AppendTriangles(const Form& form, std::vector<Vec3>& corners);

} // namespace engine::physics
