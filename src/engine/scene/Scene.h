#pragma once

#include "engine/scene/Content.h"
#include "engine/scene/Object.h"

#include <unordered_map>

namespace engine {

/// The progress of `Scene::LoadAsync`.
struct SceneLoad {
    bool done = false;
    /// Why it failed; empty when it did not.
    std::string error;
};

/// Owns every object, creates them from templates and scene files, and makes the components' calls.
class Scene {
public:
    static constexpr std::string_view Kind = "scene";

    explicit Scene(Engine& engine);
    ~Scene();

    Object& Create(std::string name, Object* parent = nullptr);
    /// With the template's own pose, local to the parent if there is one.
    Object& Instantiate(const Template& source, Object* parent = nullptr);
    Object& Instantiate(const Template& source, Vec3 position, Quat rotation = {});
    /// As `Instantiate`, but as in a loaded scene: injected, then its installers run, then it wakes.
    Object& InstantiateInjected(const Template& source, Object* parent = nullptr);
    /// A copy of a template or scene file for taking pictures of. It holds only the components that `keep` accepts,
    /// with their fields read, and none of them ever wakes. Get rid of it with `DestroyInert`.
    Object& InstantiateInert(std::string_view path, std::string_view kind, bool (*keep)(Component&));
    void DestroyInert(Object& root) { DestroyNow({&root}); }

    /// Replaces all that is not kept across loads by "Scenes/<name>", spread over the next frames. A file that cannot
    /// be read leaves the old scene; a fault found later leaves none. A new load cancels one that is running.
    std::shared_ptr<const SceneLoad> LoadAsync(std::string name);
    /// The same at once, throwing a `ContentError` on a fault. Only between frames.
    void Load(std::string name);
    bool IsLoading() const { return _loading != nullptr; }
    const std::string& ActiveName() const { return _activeName; }
    double SecondsSinceLoad() const;
    /// The old scene has gone, and the new one is not there yet.
    Event<> Unloaded;

    const std::vector<Object*>& Roots() const { return _roots; }
    std::size_t ObjectCount() const { return _objects.size(); }
    /// As `Object::Find`, over all roots. Searches are slow: not for every frame.
    Object* Find(std::string_view path) const;

    template <class T>
    std::vector<T*> FindAll() const {
        std::vector<T*> all;
        for (const Object* root : _roots)
            root->Collect(all, true);
        return all;
    }

    template <class T>
    T* FindFirst() const {
        for (const Object* root : _roots)
            if (T* found = root->GetInChildren<T>())
                return found;
        return nullptr;
    }

private:
    friend class Component;
    friend class Engine;
    friend class Object;
    friend class TemplateBuilder;
    struct Loading;

    static Object* FindAmong(const std::vector<Object*>& level, std::string_view path);

    Object& NewObject(std::string name, Object* parent);
    Object& Build(const Node& source, std::string_view path, Object* parent, bool (*keep)(Component&) = nullptr);
    void Activate(Object& root);
    void Install(const std::vector<Object*>& roots);
    void BeginLoad(Loading& loading);
    void Unload();
    void AbandonLoad(Loading& loading, std::string error);
    void AdvanceLoading();
    void ContinueLoad(Loading& loading);

    void Synchronize(const std::vector<Component*>& components);
    void Enable(Component& component);
    void Disable(Component& component);
    void List(Component& component);
    void StartNewComponents();
    void MakeCall(Component::Call call);

    void DestroyMarked();
    void DestroyAll();
    void DestroyNow(const std::vector<Object*>& objects);
    void Retire(const std::vector<Component*>& components);

    Engine& _engine;
    std::unordered_map<int, std::unique_ptr<Object>> _objects;
    std::vector<Object*> _roots;
    std::vector<Ref<Component>> _unstarted;
    std::array<std::vector<Ref<Component>>, Component::CallCount> _calls;
    std::vector<Ref<Object>> _doomedObjects;
    std::vector<Ref<Component>> _doomedComponents;
    std::shared_ptr<Loading> _loading;
    std::string _activeName;
    double _loadedAt = 0;
    int _lastId = 0;
    /// Changes whenever a drawn pose may have.
    std::uint64_t _poseEpoch = 1;
};

} // namespace engine
