#pragma once

#include "engine/scene/Component.h"

namespace Code::Logic {

/// The point that the camera is anchored to: part of the player on foot, and chasing the vehicle that he drives.
class CameraRootFollow final : public engine::Component {
public:
    void OnChangedViewToCar(engine::Object& carFollowPoint, engine::Vec3 newPosition);
    void ChangeParentToPlayer();
    void ChangeParentTo(engine::Object* newParent, engine::Vec3 newPosition);

    void Describe(engine::Fields& fields) override;

private:
    void Awake() override;
    void FixedUpdate() override;

    engine::Ref<engine::Object> _defaultPlayerParent;
    /// Empty on foot.
    engine::Ref<engine::Object> _target;
    engine::Vec3 _localPositionToPlayer;
    float _cameraStickiness = 10;
};

} // namespace Code::Logic
