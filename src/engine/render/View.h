#pragma once

#include "engine/core/Math.h"

#include <span>

namespace engine {

/// Where a picture is taken from, and its size in pixels.
struct View {
    Vec3 position;
    Quat rotation;
    /// Vertical, in degrees.
    float fieldOfView = 60;
    float nearPlane = 0.2f;
    float farPlane = 900;
    glm::ivec2 size{1280, 720};

    float Aspect() const { return static_cast<float>(size.x) / static_cast<float>(size.y); }
    Mat4 ViewMatrix() const;
    Mat4 ProjectionMatrix() const;
    Mat4 ViewProjection() const { return ProjectionMatrix() * ViewMatrix(); }
    float HalfHeightAtOneMetre() const;

    /// Looks from `angle` (degrees round from +z towards +x, and up), from where the points fill `zoom` of the picture.
    void Frame(std::span<const Vec3> points, Vec2 angle, float zoom);
};

} // namespace engine
