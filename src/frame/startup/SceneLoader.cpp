/*
 * Runs one scene load at a time as a routine, and reports its end through a callback.
 */
#include "frame/startup/SceneLoader.h"

#include "engine/core/Log.h"
#include "engine/scene/Scene.h"

namespace Code::Infrastructure {

void SceneLoader::Load(std::string name, std::function<void()> onLoaded) {
    // A load that is replaced never calls its `onLoaded`.
    _coroutineRunner->StopCoroutine(_loading);
    _loading = _coroutineRunner->StartCoroutine(LoadScene(std::move(name), std::move(onLoaded)));
}

engine::Routine SceneLoader::LoadScene(std::string nextScene, std::function<void()> onLoaded) {
    // The active name alone is not enough, since another scene may still be loading and about to
    // replace it.
    while (_scene.IsLoading() || _scene.ActiveName() != nextScene) {
        const auto load = _scene.LoadAsync(nextScene);
        while (!load->done)
            co_await engine::NextFrame();
        if (load->error.empty())
            break;
        if (nextScene == MenuSceneName)
            throw engine::ContentError(load->error);
        engine::log::Error("Cannot load the scene {}: {}", nextScene, load->error);
        // The loop tests again with the menu's name, and `onLoaded` then runs for the menu.
        nextScene = MenuSceneName;
    }
    if (onLoaded)
        onLoaded();
}

} // namespace Code::Infrastructure
