/*
 * Does the arithmetic for poses, boxes, turns and angles. Angles come and go in degrees and are
 * radians only for glm and the standard functions. Directions are mostly put through `Normalized`,
 * whose zero result for a tiny vector is then handled apart, so that nothing is divided by a
 * length of zero.
 */
#include "engine/core/Math.h"

#include <glm/gtc/matrix_transform.hpp>

namespace engine {

namespace {

// Takes -90 to 270, and -0.00005 to 0.
float PositiveAngle(float radians) {
    const float degrees = glm::degrees(radians);
    // Rounding must not turn "level" into 359.99999.
    constexpr float Noise = 1e-4f;
    return degrees < -Noise ? degrees + 360 : glm::max(degrees, 0.0f);
}

Vec3 AnyPerpendicular(Vec3 direction) {
    // Needs a unit vector. One close to z would have almost no cross product with `Forward`, so
    // `Up` takes its place.
    return glm::normalize(glm::cross(direction, glm::abs(direction.z) < 0.9f ? axis::Forward : axis::Up));
}

} // namespace

Vec3 Pose::InverseTransformPoint(Vec3 point) const {
    // Undoes `TransformPoint` backwards: position, rotation, scale. The conjugate is the inverse
    // only while the rotation has length 1.
    const Vec3 scaled = glm::conjugate(rotation) * (point - position);
    // Along an axis of scale 0 the division gives no usable number; `mix` with a bool vector picks
    // 0 there.
    return glm::mix(scaled / scale, Vec3(0), glm::equal(scale, Vec3(0)));
}

Pose Pose::operator*(const Pose& child) const {
    // Scales multiply axis by axis, whatever the child's rotation. Under an unevenly scaled
    // parent, a turned child therefore differs from the product of the two matrices.
    return {TransformPoint(child.position), rotation * child.rotation, scale * child.scale};
}

Mat4 Pose::Matrix() const {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    return {Vec4(axes[0] * scale.x, 0), Vec4(axes[1] * scale.y, 0), Vec4(axes[2] * scale.z, 0), Vec4(position, 1)};
}

bool Bounds::Overlaps(const Bounds& other) const {
    // Boxes that merely touch overlap, which lets `Contains` pass a point as a box without size.
    return glm::all(glm::lessThanEqual(min, other.max)) && glm::all(glm::lessThanEqual(other.min, max));
}

Bounds Bounds::Transformed(const Pose& pose) const {
    // An empty box's centre would be infinity minus infinity.
    if (IsEmpty())
        return {};
    const glm::mat3 axes = glm::mat3_cast(pose.rotation);
    const Vec3 size = glm::abs(Size() * pose.scale);
    // Each turned edge adds its reach along each axis, so the new box encloses the turned one: 2 x
    // 1 x 1 turned 45 degrees about y becomes about 2.12 x 1 x 2.12.
    return Around(pose.TransformPoint(Center()),
                  glm::abs(axes[0]) * size.x + glm::abs(axes[1]) * size.y + glm::abs(axes[2]) * size.z);
}

Bounds Bounds::Transformed(const Mat4& transform) const {
    if (IsEmpty())
        return {};
    const Vec3 size = Size();
    // The matrix's columns already contain the scale.
    return Around(Vec3(transform * Vec4(Center(), 1)), glm::abs(Vec3(transform[0])) * size.x +
                                                           glm::abs(Vec3(transform[1])) * size.y +
                                                           glm::abs(Vec3(transform[2])) * size.z);
}

Color Lerp(const Color& from, const Color& to, float t) {
    const Vec4 mixed = Lerp(from.AsVec4(), to.AsVec4(), t);
    return {mixed.r, mixed.g, mixed.b, mixed.a};
}

Quat Slerp(Quat from, Quat to, float t) {
    return glm::normalize(glm::slerp(from, to, Clamp01(t)));
}

float MoveTowards(float from, float to, float maxStep) {
    return glm::abs(to - from) <= maxStep ? to : from + glm::sign(to - from) * maxStep;
}

Vec3 MoveTowards(Vec3 from, Vec3 to, float maxStep) {
    const float distance = glm::distance(from, to);
    // The test for 0 matters when `maxStep` is negative, as the first one then fails even at the
    // target.
    return distance <= maxStep || distance == 0 ? to : from + (to - from) * (maxStep / distance);
}

Quat RotateTowards(Quat from, Quat to, float maxDegrees) {
    const float angle = AngleBetween(from, to);
    return angle <= maxDegrees ? to : Slerp(from, to, maxDegrees / angle);
}

bool IsFinite(Vec3 vector) {
    return std::isfinite(vector.x) && std::isfinite(vector.y) && std::isfinite(vector.z);
}

Quat Euler(Vec3 degrees) {
    const Vec3 radians = glm::radians(degrees);
    return glm::angleAxis(radians.y, axis::Up) * glm::angleAxis(radians.x, axis::Right) *
           glm::angleAxis(radians.z, axis::Forward);
}

Vec3 EulerAngles(Quat rotation) {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    // Never negative, so pitch stays within 90 degrees of level. `Euler(100, 0, 0)` comes back as
    // (80, 180, 180), which is the same rotation.
    const float level = std::hypot(axes[2].x, axes[2].z);
    const float pitch = PositiveAngle(std::atan2(-axes[2].y, level));
    // Straight up or down, yaw and roll are one turn.
    if (level < 1e-4f)
        return {pitch, PositiveAngle(std::atan2(-axes[0].z, axes[0].x)), 0};
    return {pitch, PositiveAngle(std::atan2(axes[2].x, axes[2].z)), PositiveAngle(std::atan2(axes[0].y, axes[1].y))};
}

Quat AngleAxis(float degrees, Vec3 axis) {
    const Vec3 unit = Normalized(axis);
    return unit == Vec3(0) ? Quat() : glm::angleAxis(glm::radians(degrees), unit);
}

Quat LookRotation(Vec3 forward, Vec3 up) {
    const Vec3 z = Normalized(forward);
    if (z == Vec3(0))
        return {};
    const Vec3 x = Normalized(glm::cross(up, z));
    // `up` runs along `forward`, or is zero, and cannot settle the roll.
    if (x == Vec3(0))
        return FromToRotation(axis::Forward, z);
    return glm::normalize(glm::quat_cast(glm::mat3(x, glm::cross(z, x), z)));
}

Quat FromToRotation(Vec3 from, Vec3 to) {
    const Vec3 a = Normalized(from);
    const Vec3 b = Normalized(to);
    const float cosine = glm::dot(a, b);
    // For opposite directions both parts of the quaternion below vanish, and any perpendicular
    // axis will do.
    if (cosine < -0.999999f)
        return AngleAxis(180, AnyPerpendicular(a));
    // This is the half-angle quaternion before scaling: at 90 degrees, 1 and a unit axis become
    // 0.707 and 0.707 of it. A zero vector gives no turn.
    return glm::normalize(Quat(1 + cosine, glm::cross(a, b)));
}

float AngleBetween(Quat a, Quat b) {
    const Quat turn = glm::conjugate(a) * b;
    // A quaternion and its negative are the same rotation; the absolute value picks the shorter
    // way, 0..180.
    return glm::degrees(2 * std::atan2(glm::length(Vec3(turn.x, turn.y, turn.z)), glm::abs(turn.w)));
}

float AngleBetween(Vec3 a, Vec3 b) {
    // Adding 0 turns a dot product of -0 into +0, for which `atan2` gives 0 instead of 180 degrees
    // when a vector is zero.
    return glm::degrees(std::atan2(glm::length(glm::cross(a, b)), glm::dot(a, b) + 0.0f));
}

float SignedAngle(Vec3 from, Vec3 to, Vec3 axis) {
    // From z to x about y is 90, from x to z -90.
    return glm::dot(glm::cross(from, to), axis) < 0 ? -AngleBetween(from, to) : AngleBetween(from, to);
}

float DeltaAngle(float from, float to) {
    // `glm::mod` is never negative for a positive divisor: from 10 to 350 gives 340, thus -20, and
    // from 350 to 10 gives 20.
    const float delta = glm::mod(to - from, 360.0f);
    return delta > 180 ? delta - 360 : delta;
}

} // namespace engine
