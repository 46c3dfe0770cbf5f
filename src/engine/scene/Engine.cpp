/*
 * Drives one frame in a fixed order: loading, the systems' early work and first starts, then
 * physics steps, updates, late updates, and last the removal of marked objects. Pause and focus
 * raise their events only when the value really changes.
 */
#include "engine/scene/Engine.h"

namespace engine {

Engine::Engine(std::vector<std::filesystem::path> contentRoots, std::uint64_t seed)
    : _random(seed), _content(std::move(contentRoots)) {}

Engine::~Engine() {
    _scene.DestroyAll();
    // Popped by hand, since a vector promises no order in which it destroys its elements.
    while (!_systems.empty())
        _systems.pop_back();
}

void Engine::RunFrame(double realSeconds) {
    _clock.BeginFrame(realSeconds);
    ++_scene._poseEpoch;
    _scene.AdvanceLoading();
    RunSystems(&System::BeginFrame);
    _scene.StartNewComponents();

    while (_clock.BeginPhysicsStep()) {
        _scene.MakeCall(Component::FixedUpdateCall);
        RunSystems(&System::PhysicsStep);
        _clock.EndPhysicsStep();
        ++_scene._poseEpoch;
    }

    _scene.MakeCall(Component::UpdateCall);
    _routines.Advance();
    _tweens.Advance();
    RunSystems(&System::AfterUpdate);

    _scene.MakeCall(Component::LateUpdateCall);
    RunSystems(&System::AfterLateUpdate);

    _scene.DestroyMarked();
    RunSystems(&System::EndFrame);
}

void Engine::SetPaused(bool paused) {
    if (std::exchange(_paused, paused) == paused)
        return;
    if (paused)
        _clock.Hold();
    else
        _clock.Release();
    PauseChanged.Raise(paused);
}

void Engine::SetFocused(bool focused) {
    if (std::exchange(_focused, focused) != focused)
        FocusChanged.Raise(focused);
}

void Engine::RunSystems(void (System::*stage)()) {
    // By index, since a system added during a stage may move the vector's storage; it still runs
    // in that stage.
    for (std::size_t index = 0; index < _systems.size(); ++index)
        (_systems[index].get()->*stage)();
}

} // namespace engine
