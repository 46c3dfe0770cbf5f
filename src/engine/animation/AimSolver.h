#pragma once

#include "engine/scene/Component.h"

namespace engine {

/// Bends a chain of bones so that the z axis of a pointer below them turns toward a target.
class AimSolver final : public EngineComponent {
public:
    /// The share of the turn that is made, 0..1.
    float Weight() const { return _weight; }
    void SetWeight(float weight) { _weight = Clamp01(weight); }
    Object* Target() const;

    /// Bends the present pose, enabled or not. Nothing else does: call it once a frame, from `LateUpdate`.
    void Step();

    void Describe(Fields& fields) override;

private:
    /// From the root of the chain outward; each takes an equal part of the turn.
    std::vector<Ref<Object>> _bones;
    Ref<Object> _pointer;
    Ref<Object> _target;
    float _weight = 0;
};

} // namespace engine
