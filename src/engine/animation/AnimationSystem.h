#pragma once

#include "engine/scene/Engine.h"
#include "engine/scene/LiveList.h"

namespace engine {

class Animator;
class LimbSolver;

/// Runs the enabled animators and limb solvers at their places in the frame.
class AnimationSystem final : public System {
public:
    void Add(Animator& animator);
    void Add(LimbSolver& solver);

    void AfterUpdate() override;
    void AfterLateUpdate() override;

private:
    LiveList<Animator> _animators;
    LiveList<LimbSolver> _limbSolvers;
};

} // namespace engine
