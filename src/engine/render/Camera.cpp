/*
 * Turns a camera's pose and lens into views, and converts between screen points and the world.
 * Enabled cameras queue in Rendering, and the back of that queue is the main one, so disabling it
 * hands over to the one enabled before it.
 */
#include "engine/render/Camera.h"

#include "engine/render/Rendering.h"
#include "engine/scene/Fields.h"

namespace engine {

Camera* Camera::Main(const Engine& engine) {
    const auto* rendering = engine.Find<Rendering>();
    return rendering && !rendering->_cameras.empty() ? rendering->_cameras.back() : nullptr;
}

View Camera::GetView() const {
    return ViewFrom(GetObject().WorldPose());
}

View Camera::DrawnView() const {
    return ViewFrom(GetObject().DrawnPose());
}

View Camera::ViewFrom(const Pose& pose) const {
    View view = _lens;
    view.position = pose.position;
    view.rotation = pose.rotation;
    view.size = GetEngine().ScreenSize();
    return view;
}

Ray Camera::ScreenPointToRay(Vec2 point) const {
    return ViewportPointToRay(point / Vec2(GetEngine().ScreenSize()));
}

Ray Camera::ViewportPointToRay(Vec2 point) const {
    const View view = GetView();
    // The point on a plane one metre ahead. With an aspect of 2 and a half height of 0.5, (1, 0.5)
    // becomes (1, 0).
    const Vec2 across = (point * 2.0f - 1.0f) * Vec2(view.Aspect(), 1) * view.HalfHeightAtOneMetre();
    const Vec3 ahead = view.rotation * Vec3(across, 1);
    // `ahead` is scaled before it is normalised: its depth is 1, so this lands on the near plane
    // even at the corners.
    return {view.position + ahead * view.nearPlane, glm::normalize(ahead)};
}

Vec3 Camera::WorldToScreenPoint(Vec3 point) const {
    const View view = GetView();
    const Vec4 clip = view.ViewProjection() * Vec4(point, 1);
    // A point level with the eye has no projection and gets the screen's centre.
    const Vec2 centred = clip.w != 0 ? Vec2(clip) / clip.w : Vec2(0);
    return {(centred + 1.0f) / 2.0f * Vec2(view.size), clip.w};
}

void Camera::Describe(Fields& fields) {
    fields("fieldOfView", _lens.fieldOfView);
    fields("nearPlane", _lens.nearPlane);
    fields("farPlane", _lens.farPlane);
}

void Camera::OnEnable() {
    GetEngine().Get<Rendering>()._cameras.push_back(this);
}

void Camera::OnDisable() {
    std::erase(GetEngine().Get<Rendering>()._cameras, this);
}

} // namespace engine
