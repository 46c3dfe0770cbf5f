#pragma once

#include "engine/scene/Component.h"

namespace Code::Logic {

/// An anchor for the camera that eases after its target's shoulders. It moves only when it is stepped.
class CameraRootDamp final : public engine::Component {
public:
    /// One frame's share of the way.
    void Follow();

    void Describe(engine::Fields& fields) override;

private:
    engine::Ref<engine::Object> _target;
    engine::Vec3 _velocity;
    /// Seconds.
    float _smoothing = 0.3f;
};

} // namespace Code::Logic
