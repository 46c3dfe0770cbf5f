#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Layers.h"

namespace engine {

class Camera;

/// Holds a camera behind a look target, facing as the target does, and in front of whatever would hide it.
/// While enabled it moves the camera at the end of each frame.
class FollowRig final : public EngineComponent {
public:
    Object* Target() const;
    void SetTarget(Object* target);

    /// The camera eases to a new distance.
    float CameraDistance() const { return _cameraDistance; }
    void SetCameraDistance(float distance) { _cameraDistance = distance; }
    /// From the target to the point the camera stands behind; it turns with the target's heading.
    Vec3 ShoulderOffset() const { return _shoulderOffset; }
    void SetShoulderOffset(Vec3 offset) { _shoulderOffset = offset; }
    /// 0 is the left shoulder, 0.5 the centre, 1 the right shoulder.
    float CameraSide() const { return _cameraSide; }
    void SetCameraSide(float side) { _cameraSide = side; }
    /// Vertical, in degrees. The camera eases to it.
    float FieldOfView() const { return _fieldOfView; }
    void SetFieldOfView(float degrees) { _fieldOfView = degrees; }

    void Describe(Fields& fields) override;

private:
    friend class FollowRigSystem;

    void OnEnable() override;
    void Follow();
    float FreeDistance(Vec3 from, Vec3 direction, float wanted) const;

    Ref<Camera> _camera;
    Ref<Object> _target;
    LayerMask _obstacles;
    Vec3 _shoulderOffset{1, 0, 0};
    float _cameraDistance = 6;
    float _cameraSide = 0.5f;
    float _fieldOfView = 45;
    /// How far the camera keeps from obstacles.
    float _radius = 0.25f;
    /// Seconds that a change of distance or field of view takes, roughly.
    float _easeTime = 0.25f;

    float _shownDistance = 0;
    float _distanceVelocity = 0;
    float _fieldOfViewVelocity = 0;
    bool _placed = false;
};

/// Needs physics for a rig that has obstacles.
void InstallFollowRig(Engine& engine);

} // namespace engine
