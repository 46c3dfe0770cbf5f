/*
 * Replaces one scene by another over several frames. LoadAsync only records the request. Each
 * AdvanceLoading then does one step: BeginLoad opens the file, unloads the old scene and builds
 * the objects, and ContinueLoad reads fields until it can install them. Load runs the same steps
 * in a loop.
 */
#include "engine/scene/Engine.h"
#include "engine/scene/TemplateBuilder.h"

namespace engine {

/// A load in progress. Its objects hang below one inactive root until all their fields are read.
struct Scene::Loading : SceneLoad {
    Loading(Scene& scene, std::string name) : name(std::move(name)), builder(scene) {}

    std::string name;
    TemplateBuilder builder;
    Ref<Object> root;
    bool replacedOldScene = false;
};

std::shared_ptr<const SceneLoad> Scene::LoadAsync(std::string name) {
    if (_loading) {
        _loading->done = true;
        _loading->error = "another scene was asked for";
    }
    _loading = std::make_shared<Loading>(*this, std::move(name));
    return _loading;
}

void Scene::Load(std::string name) {
    const auto load = LoadAsync(std::move(name));
    while (!load->done)
        AdvanceLoading();
    if (!load->error.empty())
        throw ContentError(load->error);
}

double Scene::SecondsSinceLoad() const {
    return _engine.Time().Now() - _loadedAt;
}

// Holds its own reference, since code run by a step may ask for another scene and so replace
// `_loading`; the check at the end then leaves the new load alone.
void Scene::AdvanceLoading() {
    const std::shared_ptr<Loading> loading = _loading;
    if (!loading)
        return;
    try {
        if (loading->replacedOldScene)
            ContinueLoad(*loading);
        else
            BeginLoad(*loading);
    } catch (const ContentError& error) {
        AbandonLoad(*loading, error.what());
    }
    if (loading->done && loading == _loading)
        _loading = nullptr;
}

// The file is opened before Unload, so a failure there leaves the old scene. Once
// `replacedOldScene` is set, a fault makes AbandonLoad clear away what was built.
void Scene::BeginLoad(Loading& loading) {
    const Node source = _engine.GetContent().Open("Scenes/" + loading.name, Kind);
    Unload();
    loading.replacedOldScene = true;
    _activeName = loading.name;
    loading.root = NewObject(loading.name, nullptr);
    loading.builder.Populate(*loading.root, source, true);
}

// With 1000 components the calls read 400, 400 and 200, and the third goes on to install.
void Scene::ContinueLoad(Loading& loading) {
    // Reading fields builds the models, which is the slow part. A count, unlike a time, gives the same run each time.
    constexpr std::size_t ComponentsPerFrame = 400;
    if (!loading.builder.ReadFields(ComponentsPerFrame))
        return;

    std::vector<Object*> roots{loading.root};
    for (Object* child : std::exchange(loading.root->_children, {})) {
        child->_parent = nullptr;
        _roots.push_back(child);
        roots.push_back(child);
    }
    _loadedAt = _engine.Time().Now();
    Install(roots);
    loading.done = true;
}

void Scene::AbandonLoad(Loading& loading, std::string error) {
    loading.done = true;
    loading.error = std::move(error);
    if (loading.replacedOldScene)
        Unload();
}

// Marks first and destroys afterwards, because destroying takes entries out of `_roots`.
void Scene::Unload() {
    for (Object* root : _roots)
        if (!root->_keptAcrossLoads)
            root->Destroy();
    DestroyMarked();
    _activeName.clear();
    Unloaded.Raise();
}

} // namespace engine
