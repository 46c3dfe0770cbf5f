#pragma once

#include "engine/scene/Component.h"

namespace Gunwright {

class FirstPersonController;

/// Counts the strides that the body makes, which time its footsteps.
class CameraHeadBob final : public engine::Component {
public:
    /// Only grows.
    float HeadBobCycle() const { return _headBobCycle; }

    void Describe(engine::Fields& fields) override;

private:
    void OnEnable() override;
    void FixedUpdate() override;

    engine::Ref<FirstPersonController> _controller;
    float _headBobFrequency = 1.5f;
    float _bobStrideSpeedLengthen = 0.35f;
    engine::Vec3 _previousPosition;
    float _headBobCycle = 0;
};

} // namespace Gunwright
