#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <limits>

// Space: x right, y up, z forward, in metres. Angles are degrees.
namespace engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr float Infinity = std::numeric_limits<float>::infinity();
inline constexpr float Pi = 3.14159265358979f;

namespace axis {
inline const Vec3 Right{1, 0, 0};
inline const Vec3 Up{0, 1, 0};
inline const Vec3 Down{0, -1, 0};
inline const Vec3 Forward{0, 0, 1};
} // namespace axis

/// An sRGB colour with straight alpha, each channel in 0..1.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    Vec4 AsVec4() const { return {r, g, b, a}; }
    Color operator*(const Color& other) const { return {r * other.r, g * other.g, b * other.b, a * other.a}; }
    bool operator==(const Color&) const = default;
};

/// A half line; its direction has length 1.
struct Ray {
    Vec3 origin;
    Vec3 direction = axis::Forward;

    Vec3 At(float distance) const { return origin + direction * distance; }
};

/// Position, rotation and scale. Poses compose without shear.
struct Pose {
    Vec3 position;
    Quat rotation;
    Vec3 scale{1};

    Vec3 TransformPoint(Vec3 point) const { return position + rotation * (scale * point); }
    Vec3 InverseTransformPoint(Vec3 point) const;
    Pose operator*(const Pose& child) const;
    Mat4 Matrix() const;
};

/// An axis-aligned box, which starts out empty.
struct Bounds {
    Vec3 min{Infinity};
    Vec3 max{-Infinity};

    static Bounds Around(Vec3 center, Vec3 size) { return {center - size * 0.5f, center + size * 0.5f}; }

    bool IsEmpty() const { return min.x > max.x; }
    Vec3 Center() const { return (min + max) * 0.5f; }
    Vec3 Size() const { return max - min; }
    void Include(Vec3 point) { *this = {glm::min(min, point), glm::max(max, point)}; }
    void Include(const Bounds& other) { *this = {glm::min(min, other.min), glm::max(max, other.max)}; }
    bool Contains(Vec3 point) const { return Overlaps({point, point}); }
    bool Overlaps(const Bounds& other) const;
    Bounds Transformed(const Pose& pose) const;
    Bounds Transformed(const Mat4& transform) const;
    /// From `point` to the nearest point within.
    float DistanceTo(Vec3 point) const { return glm::distance(point, glm::clamp(point, min, max)); }
    bool operator==(const Bounds&) const = default;
};

inline float Clamp01(float value) {
    return glm::clamp(value, 0.0f, 1.0f);
}

/// `Lerp` and `Slerp` keep `t` within 0..1.
template <class T>
T Lerp(const T& from, const T& to, float t) {
    return from + (to - from) * Clamp01(t);
}
Color Lerp(const Color& from, const Color& to, float t);
Quat Slerp(Quat from, Quat to, float t);

float MoveTowards(float from, float to, float maxStep);
Vec3 MoveTowards(Vec3 from, Vec3 to, float maxStep);
Quat RotateTowards(Quat from, Quat to, float maxDegrees);

/// A critically damped approach that takes about `smoothTime`; `velocity` carries over between calls.
template <class T>
T SmoothDamp(T current, T target, T& velocity, float smoothTime, float deltaTime) {
    const float stiffness = 2 / glm::max(smoothTime, 1e-4f);
    const float decay = glm::exp(-stiffness * deltaTime);
    const T offset = current - target;
    const T drift = (velocity + offset * stiffness) * deltaTime;
    velocity = (velocity - drift * stiffness) * decay;
    return target + (offset + drift) * decay;
}

/// The unit vector, or zero for a vector no longer than 0.00001.
template <class Vector>
Vector Normalized(Vector vector) {
    const float length = glm::length(vector);
    return length > 1e-5f ? vector / length : Vector(0);
}

inline float SquaredLength(Vec3 vector) {
    return glm::dot(vector, vector);
}
inline Vec3 Horizontal(Vec3 vector) {
    return {vector.x, 0, vector.z};
}
inline Vec3 WithY(Vec3 vector, float y) {
    return {vector.x, y, vector.z};
}
bool IsFinite(Vec3 vector);

/// Turns about z, then x, then y. Positive pitch tips the nose down, positive yaw turns right.
Quat Euler(Vec3 degrees);
inline Quat Euler(float pitch, float yaw, float roll) {
    return Euler(Vec3{pitch, yaw, roll});
}
/// The inverse of `Euler`, each angle in [0, 360).
Vec3 EulerAngles(Quat rotation);
Quat AngleAxis(float degrees, Vec3 axis);
/// Points z along `forward`; no rotation for a zero vector.
Quat LookRotation(Vec3 forward, Vec3 up = axis::Up);
/// The shortest turn that takes one direction to another.
Quat FromToRotation(Vec3 from, Vec3 to);

float AngleBetween(Quat a, Quat b);
float AngleBetween(Vec3 a, Vec3 b);
/// The angle from one direction to another, negative when it runs against `axis`.
float SignedAngle(Vec3 from, Vec3 to, Vec3 axis);
/// The shortest way from one angle to another, in (-180, 180].
float DeltaAngle(float from, float to);

} // namespace engine
