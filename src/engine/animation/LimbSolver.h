#pragma once

#include "engine/scene/Component.h"

namespace engine {

/// While enabled, puts the end of a two-bone limb on a target and turns it like the target, after `LateUpdate`.
class LimbSolver final : public EngineComponent {
public:
    /// Blends from the animated pose at 0 to the solved one at 1.
    float Weight() const { return _weight; }
    void SetWeight(float weight) { _weight = Clamp01(weight); }
    Object* Target() const;

    void Describe(Fields& fields) override;

private:
    friend class AnimationSystem;

    void OnEnable() override;
    void Solve();

    /// The hand or foot. Its parent and grandparent are the two bones.
    Ref<Object> _end;
    Ref<Object> _target;
    /// Where the elbow or knee points, in the space of the limb's parent.
    Vec3 _bendHint = axis::Down;
    /// The lower bone's axis about which a positive turn bends the joint.
    Vec3 _hinge = axis::Right;
    float _weight = 0;
};

} // namespace engine
