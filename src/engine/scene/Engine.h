#pragma once

#include "engine/core/Tween.h"
#include "engine/scene/Container.h"
#include "engine/scene/Registry.h"
#include "engine/scene/Scene.h"

namespace engine {

/// A part of the engine with work of its own in each frame, such as physics. Within one stage, systems run in the
/// order they were added. They outlive every object, and are destroyed last to first.
class System {
public:
    virtual ~System() = default;

    /// Before any component: touches, pointer events, the results of background work.
    virtual void BeginFrame() {}
    /// After the `FixedUpdate` calls of each physics step.
    virtual void PhysicsStep() {}
    /// After `Update`, routines and tweens: agents, animation, particles.
    virtual void AfterUpdate() {}
    /// After `LateUpdate`: limb solvers, the camera rig.
    virtual void AfterLateUpdate() {}
    /// After the marked objects are gone, before drawing.
    virtual void EndFrame() {}
};

/// One running world: its time, content, scene and systems. It has no window; a host feeds it frames.
class Engine {
public:
    Engine(std::vector<std::filesystem::path> contentRoots, std::uint64_t seed);
    ~Engine();

    Clock& Time() { return _clock; }
    Rng& Random() { return _random; }
    Content& GetContent() { return _content; }
    const LayerTable& Layers() { return _content.Layers(); }
    Registry& GetRegistry() { return _registry; }
    Container& GetContainer() { return _container; }
    Scene& GetScene() { return _scene; }
    Routines& GetRoutines() { return _routines; }
    Tweens& GetTweens() { return _tweens; }

    template <class T, class... Args>
    T& Add(Args&&... args) {
        auto system = std::make_unique<T>(std::forward<Args>(args)...);
        T& added = *system;
        _systemsByType.Bind<T>(added);
        _systems.push_back(std::move(system));
        return added;
    }

    template <class T>
    T& Get() const {
        return _systemsByType.Require<T>();
    }
    /// Null when that system was not added.
    template <class T>
    T* Find() const {
        return _systemsByType.Resolve<T>();
    }

    /// Runs one frame that stands for so much real time. Drawing is the host's business.
    void RunFrame(double realSeconds);

    /// In pixels.
    glm::ivec2 ScreenSize() const { return _screenSize; }
    void SetScreenSize(glm::ivec2 size) { _screenSize = glm::max(size, glm::ivec2(1)); }

    /// Game time stands still while the app is paused.
    bool Paused() const { return _paused; }
    void SetPaused(bool paused);
    Event<bool> PauseChanged;

    bool Focused() const { return _focused; }
    void SetFocused(bool focused);
    Event<bool> FocusChanged;

private:
    void RunSystems(void (System::*stage)());

    Clock _clock;
    Rng _random;
    Content _content;
    Registry _registry;
    Container _container;
    Container _systemsByType;
    std::vector<std::unique_ptr<System>> _systems;
    Routines _routines{_clock};
    Tweens _tweens{_clock};
    Scene _scene{*this};
    glm::ivec2 _screenSize{1280, 720};
    bool _paused = false;
    bool _focused = true;
};

} // namespace engine
