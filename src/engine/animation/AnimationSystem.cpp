/*
 * Moves the animators after the update and the limb solvers after the late update, so the solvers
 * work on poses already written. Clip events are collected while the animators run and raised once
 * all of them have finished.
 */
#include "engine/animation/AnimationSystem.h"

#include "engine/animation/AimSolver.h"
#include "engine/animation/Animation.h"
#include "engine/animation/Animator.h"
#include "engine/animation/LimbSolver.h"
#include "engine/animation/Spinner.h"

namespace engine {

void AnimationSystem::Add(Animator& animator) {
    _animators.Add(animator);
}

void AnimationSystem::Add(LimbSolver& solver) {
    _limbSolvers.Add(solver);
}

void AnimationSystem::AfterUpdate() {
    std::vector<std::string_view> events;
    std::vector<Ref<Animator>> senders;
    _animators.ForEach([&](Animator& animator) {
        animator.Animate(events);
        // New slots are filled with the animator that just ran: two events from A and one from B
        // give A, A, B, in step with the events.
        if (senders.size() < events.size())
            senders.resize(events.size(), animator);
    });
    for (std::size_t index = 0; index < events.size(); ++index)
        if (const Animator* sender = senders[index])
            sender->ClipEvent.Raise(events[index]);
}

void AnimationSystem::AfterLateUpdate() {
    _limbSolvers.ForEach([](LimbSolver& solver) { solver.Solve(); });
}

void InstallAnimation(Engine& engine) {
    engine.Add<AnimationSystem>();
    engine.GetRegistry().Add<Animator, AimSolver, LimbSolver, Spinner>();
}

} // namespace engine
