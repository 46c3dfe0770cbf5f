#include "engine/render/FollowRig.h"

#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/scene/Fields.h"
#include "engine/scene/LiveList.h"

namespace engine {

/// Moves the cameras once everything they look at has its final pose.
class FollowRigSystem final : public System {
public:
    LiveList<FollowRig> rigs;

    void AfterLateUpdate() override {
        rigs.ForEach([](FollowRig& rig) { rig.Follow(); });
    }
};

Object* FollowRig::Target() const {
    return _target;
}

void FollowRig::SetTarget(Object* target) {
    _target = target;
}

void FollowRig::Describe(Fields& fields) {
    fields.Required("camera", _camera);
    fields("target", _target);
    fields("obstacles", _obstacles);
    fields("shoulderOffset", _shoulderOffset);
    fields("cameraDistance", _cameraDistance);
    fields("cameraSide", _cameraSide);
    fields("fieldOfView", _fieldOfView);
    fields("radius", _radius);
    fields("easeTime", _easeTime);
}

void FollowRig::OnEnable() {
    _placed = false;
    GetEngine().Get<FollowRigSystem>().rigs.Add(*this);
}

float FollowRig::FreeDistance(Vec3 from, Vec3 direction, float wanted) const {
    // Stopping this far short keeps the next cast from starting inside the same obstacle, which it would then skip.
    constexpr float gap = 0.02f;
    if (_obstacles == LayerMask() || wanted <= gap)
        return wanted;
    Physics& physics = GetEngine().Get<Physics>();
    const Ray ray{from, direction};
    float free = wanted;
    if (const auto hit = physics.SphereCast(ray, _radius, wanted + gap, _obstacles, Triggers::Ignore))
        free = hit->distance - gap;
    // The ray finds an obstacle that the ball touched from the start.
    if (const auto hit = physics.Raycast(ray, wanted + _radius, _obstacles, Triggers::Ignore))
        free = std::min(free, hit->distance - _radius);
    return std::max(free, 0.0f);
}

void FollowRig::Follow() {
    if (!_camera || !_target)
        return;
    const Pose target = _target->DrawnPose();
    const Vec3 back = target.rotation * -axis::Forward;
    const Quat heading = Euler(0, EulerAngles(target.rotation).y, 0);
    const Vec3 offset = heading * (_shoulderOffset * Vec3(2 * _cameraSide - 1, 1, 1));
    const Vec3 outward = Normalized(offset);
    const Vec3 shoulder = target.position + outward * FreeDistance(target.position, outward, glm::length(offset));

    if (!std::exchange(_placed, true)) {
        _shownDistance = _cameraDistance;
        _camera->SetFieldOfView(_fieldOfView);
    }
    const float seconds = Time().RealDeltaTime();
    _camera->SetFieldOfView(SmoothDamp(_camera->FieldOfView(), _fieldOfView, _fieldOfViewVelocity, _easeTime, seconds));
    _shownDistance = SmoothDamp(_shownDistance, _cameraDistance, _distanceVelocity, _easeTime, seconds);

    // An obstacle pulls the camera in at once; only the way back out is eased.
    if (const float free = FreeDistance(shoulder, back, _shownDistance); free < _shownDistance) {
        _shownDistance = free;
        _distanceVelocity = std::min(_distanceVelocity, 0.0f);
    }
    _camera->GetObject().SetPositionAndRotation(shoulder + back * _shownDistance, target.rotation);
}

void InstallFollowRig(Engine& engine) {
    engine.Add<FollowRigSystem>();
    engine.GetRegistry().Add<FollowRig>();
}

} // namespace engine
