/*
 * Works out where an object's rectangle lies by climbing to the nearest canvas, then applying each
 * descendant's anchors, pivot, rotation and scale on the way back down. The result converts points
 * between the object's own space, canvas space and screen pixels. Nothing is cached, so every call
 * walks the parents again and sees their present state. A world canvas also needs the main camera,
 * while a screen canvas needs only its scale and the screen size.
 */
#include "engine/ui/Placement.h"

#include "engine/render/Camera.h"
#include "engine/scene/Engine.h"
#include "engine/ui/Canvas.h"

#include <glm/gtc/matrix_transform.hpp>

namespace engine {

namespace {

constexpr float Tiny = 1e-9f;

Placement Centered(const Canvas* canvas, Vec2 size) {
    return {canvas, {size * -0.5f, size * 0.5f}};
}

/// The point of canvas space that is seen at a pixel.
std::optional<Vec2> PointUnder(const Canvas& canvas, Vec2 pixel) {
    Engine& engine = canvas.GetEngine();
    // The inverse of `CanvasMatrix` for a screen canvas: on a screen 800 wide at a scale of 2,
    // pixel 600 is canvas x 100.
    if (!canvas.IsWorld())
        return (pixel - Vec2(engine.ScreenSize()) * 0.5f) / canvas.Scale();
    const Camera* camera = Camera::Main(engine);
    if (!camera)
        return std::nullopt;
    const Mat4 fromWorld = glm::inverse(CanvasMatrix(canvas, EyeOf(engine)));
    const Ray ray = camera->ScreenPointToRay(pixel);
    const Vec3 origin = fromWorld * Vec4(ray.origin, 1);
    const Vec3 direction = fromWorld * Vec4(ray.direction, 0);
    // In canvas space the canvas is the plane z = 0. A ray parallel to it divides by zero, which
    // the finite test catches; a negative distance means the plane is behind the ray's origin.
    const float distance = -origin.z / direction.z;
    if (!std::isfinite(distance) || distance < 0)
        return std::nullopt;
    return origin + direction * distance;
}

} // namespace

Placement Placement::Of(const Object& object) {
    if (const auto* canvas = object.Get<Canvas>())
        return Centered(canvas, canvas->Size());
    return OfParent(object).Child(object);
}

// Ends the climb: above a root without a canvas, a null canvas and the reference size take the
// parent's place.
Placement Placement::OfParent(const Object& object) {
    return object.Parent() ? Of(*object.Parent()) : Centered(nullptr, Canvas::ReferenceSize);
}

Placement Placement::Child(const Object& child) const {
    const Rect* rect = child.Get<Rect>();
    const Area place = rect ? rect->Within(area) : area;
    const Vec2 pivot = place.At(rect ? rect->Pivot() : Vec2(0.5f));
    const Pose& pose = child.LocalPose();
    const Vec2 right = pose.rotation * axis::Right * pose.scale.x;
    const Vec2 up = pose.rotation * axis::Up * pose.scale.y;
    // The area is moved so that the pivot becomes the origin, and the matrix puts the pivot back
    // after rotation and scale. A 100 by 40 child with a centred pivot gets the area from (-50,
    // -20) to (50, 20).
    return {canvas, place.Moved(-pivot), toCanvas * glm::mat3(Vec3(right, 0), Vec3(up, 0), Vec3(pivot, 1))};
}

Vec2 Placement::FromCanvas(Vec2 point) const {
    // Such a matrix has no usable inverse. `Area::Contains` is false for the infinite point in any
    // finite area.
    if (glm::abs(glm::determinant(toCanvas)) < Tiny)
        return Vec2(Infinity);
    return glm::inverse(toCanvas) * Vec3(point, 1);
}

Area Placement::Bounds() const {
    // Starts inside out, so that the first corner replaces it. All four corners count, as rotation
    // can make any of them the outermost.
    Area bounds{Vec2(Infinity), Vec2(-Infinity)};
    for (const Vec2& corner : {Vec2(0, 0), Vec2(1, 0), Vec2(0, 1), Vec2(1, 1)}) {
        const Vec2 point = ToCanvas(area.At(corner));
        bounds = bounds.Union({point, point});
    }
    return bounds;
}

std::optional<Vec2> Placement::ToScreen(Vec2 local) const {
    if (!canvas)
        return std::nullopt;
    Engine& engine = canvas->GetEngine();
    const Vec3 point = CanvasMatrix(*canvas, EyeOf(engine)) * Vec4(ToCanvas(local), 0, 1);
    if (!canvas->IsWorld())
        return point;
    const Camera* camera = Camera::Main(engine);
    // With no camera the zero depth fails the test below, the same way as a point behind the
    // camera.
    const Vec3 pixel = camera ? camera->WorldToScreenPoint(point) : Vec3();
    return pixel.z > 0 ? std::optional<Vec2>(pixel) : std::nullopt;
}

std::optional<Vec2> Placement::FromScreen(Vec2 pixel) const {
    const std::optional<Vec2> point = canvas ? PointUnder(*canvas, pixel) : std::nullopt;
    if (!point)
        return std::nullopt;
    const Vec2 local = FromCanvas(*point);
    return IsFinite(Vec3(local, 0)) ? std::optional(local) : std::nullopt;
}

Mat4 CanvasMatrix(const Canvas& canvas, Vec3 eye) {
    const float scale = canvas.Scale();
    if (!canvas.IsWorld()) {
        const Vec2 middle = Vec2(canvas.GetEngine().ScreenSize()) * 0.5f;
        return glm::scale(glm::translate(Mat4(1), Vec3(middle, 0)), Vec3(scale));
    }
    const Pose& pose = canvas.GetObject().DrawnPose();
    // Seen from behind, x is flipped so that the canvas is not mirrored. `ToScreen` and
    // `PointUnder` both use this matrix, so they agree on the flip.
    const bool seenFromBehind = glm::dot(pose.position - eye, pose.rotation * axis::Forward) < 0;
    return glm::scale(pose.Matrix(), Vec3(seenFromBehind ? -scale : scale, scale, scale));
}

Vec3 EyeOf(Engine& engine) {
    const Camera* camera = Camera::Main(engine);
    return camera ? camera->GetObject().Position() : Vec3();
}

} // namespace engine
