#pragma once

#include "frame/startup/CoroutineRunner.h"

namespace Code::Infrastructure {

inline constexpr auto MenuSceneName = "Menu";

/// Loads scenes over several frames. A map that cannot be loaded is logged and the menu loaded instead; a menu that
/// cannot be loaded is thrown as a `ContentError`, since there is nowhere left to go.
class SceneLoader final : public engine::Referable {
public:
    SceneLoader(engine::Scene& scene, ICoroutineRunner& coroutineRunner)
        : _scene(scene), _coroutineRunner(coroutineRunner) {}

    /// For the active scene nothing is loaded and `onLoaded` runs at once. It may be empty.
    void Load(std::string name, std::function<void()> onLoaded);

private:
    engine::Routine LoadScene(std::string nextScene, std::function<void()> onLoaded);

    engine::Scene& _scene;
    engine::Ref<ICoroutineRunner> _coroutineRunner;
    engine::RoutineHandle _loading;
};

} // namespace Code::Infrastructure
