/*
 * Turns a camera's placement into matrices, and can place the camera itself so that given points
 * fit the picture, for which `size` and `fieldOfView` must be set beforehand.
 */
#include "engine/render/View.h"

#include <glm/gtc/matrix_transform.hpp>

namespace engine {

Mat4 View::ViewMatrix() const {
    return glm::translate(glm::mat4_cast(glm::inverse(rotation)), -position);
}

Mat4 View::ProjectionMatrix() const {
    return glm::perspectiveLH_NO(glm::radians(fieldOfView), Aspect(), nearPlane, farPlane);
}

float View::HalfHeightAtOneMetre() const {
    return std::tan(glm::radians(fieldOfView) / 2);
}

void View::Frame(std::span<const Vec3> points, Vec2 angle, float zoom) {
    rotation = Euler(angle.y, angle.x + 180, 0);
    const Quat toView = glm::inverse(rotation);
    const Vec2 slope = Vec2(Aspect(), 1) * HalfHeightAtOneMetre() * zoom;
    // Each side of the view's pyramid is pushed in until it touches a point.
    Vec2 low{Infinity}, high{-Infinity};
    Bounds seen;
    for (const Vec3& point : points) {
        const Vec3 local = toView * point;
        low = glm::min(low, Vec2(local) + slope * local.z);
        high = glm::max(high, Vec2(local) - slope * local.z);
        seen.Include(local);
    }
    // Without points the rotation has already changed, but position and planes stay.
    if (seen.IsEmpty())
        return;
    // Points at x = -1 and 1, z = 0, with slope 0.5 give a depth of -2. The smaller depth stands
    // farther back, so both directions fit.
    const Vec2 depth = (low - high) / (2.0f * slope);
    const Vec3 eye{(low + high) / 2.0f, std::min(depth.x, depth.y)};
    position = rotation * eye;
    nearPlane = std::max((seen.min.z - eye.z) / 4, 0.01f);
    farPlane = std::max(farPlane, (seen.max.z - eye.z) * 2);
}

} // namespace engine
