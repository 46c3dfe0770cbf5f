#pragma once

#include "engine/ui/Rect.h"

#include <optional>

namespace engine {

class Canvas;

/// Where an object's rectangle lies on its canvas. Canvas space has its origin in the middle of the canvas.
struct Placement {
    /// Null for an object that is on none.
    const Canvas* canvas = nullptr;
    /// In the object's own space, whose origin is the pivot.
    Area area;
    glm::mat3 toCanvas{1};

    static Placement Of(const Object& object);
    static Placement OfParent(const Object& object);
    Placement Child(const Object& child) const;

    Vec2 ToCanvas(Vec2 local) const { return toCanvas * Vec3(local, 1); }
    /// Infinitely far away while the object is scaled to nothing.
    Vec2 FromCanvas(Vec2 point) const;
    /// The upright rectangle around it, in canvas space.
    Area Bounds() const;

    /// Nothing when the point is behind the camera, or the pixel's ray misses the plane of the canvas.
    std::optional<Vec2> ToScreen(Vec2 local) const;
    std::optional<Vec2> FromScreen(Vec2 pixel) const;
};

/// Takes canvas space to pixels for a screen canvas, and to the world for a world canvas seen from `eye`.
Mat4 CanvasMatrix(const Canvas& canvas, Vec3 eye);
/// Where the main camera is.
Vec3 EyeOf(Engine& engine);

} // namespace engine
