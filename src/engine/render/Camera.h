#pragma once

#include "engine/render/View.h"
#include "engine/scene/Component.h"

namespace engine {

/// The eye that the world is drawn from. Screen points are pixels from the bottom left.
class Camera final : public EngineComponent {
public:
    /// Of the enabled cameras, the one enabled last; null when there is none.
    static Camera* Main(const Engine& engine);

    /// Vertical, in degrees.
    float FieldOfView() const { return _lens.fieldOfView; }
    void SetFieldOfView(float degrees) { _lens.fieldOfView = degrees; }
    float NearPlane() const { return _lens.nearPlane; }

    /// From the object's world pose.
    View GetView() const;
    /// From the pose that the object is drawn at.
    View DrawnView() const;

    /// The rays start on the near plane. The viewport runs from 0 to 1.
    Ray ScreenPointToRay(Vec2 point) const;
    Ray ViewportPointToRay(Vec2 point) const;
    /// z is the distance in front of the camera, negative behind it.
    Vec3 WorldToScreenPoint(Vec3 point) const;

    void Describe(Fields& fields) override;

private:
    void OnEnable() override;
    void OnDisable() override;
    View ViewFrom(const Pose& pose) const;

    View _lens;
};

} // namespace engine
