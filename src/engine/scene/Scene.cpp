/*
 * Builds objects from templates, wakes and calls their components, and destroys them. A built tree
 * stays inactive until Activate or Install ends its construction. Synchronize compares flags such
 * as `_awake`, `_live`, `_held` and `_dying` and makes the calls that are due. Enable queues a
 * component for its Start or puts it on the lists that MakeCall walks. Retire makes the last calls
 * before DestroyNow or DestroyMarked frees anything.
 */
#include "engine/scene/Scene.h"

#include "engine/scene/Engine.h"
#include "engine/scene/TemplateBuilder.h"

#include <unordered_set>

namespace engine {

Scene::Scene(Engine& engine) : _engine(engine) {}

Scene::~Scene() = default;

Object& Scene::Create(std::string name, Object* parent) {
    Object& object = NewObject(std::move(name), parent);
    object.RefreshActive();
    return object;
}

Object& Scene::Instantiate(const Template& source, Object* parent) {
    Object& root = Build(_engine.GetContent().Open(source.Path(), Template::Kind), source.Path(), parent);
    Activate(root);
    return root;
}

Object& Scene::Instantiate(const Template& source, Vec3 position, Quat rotation) {
    Object& root = Build(_engine.GetContent().Open(source.Path(), Template::Kind), source.Path(), nullptr);
    // Placed before it is activated, so that Awake already finds the final pose.
    root.SetPositionAndRotation(position, rotation);
    root.SkipInterpolation();
    Activate(root);
    return root;
}

Object& Scene::InstantiateInjected(const Template& source, Object* parent) {
    Object& root = Build(_engine.GetContent().Open(source.Path(), Template::Kind), source.Path(), parent);
    Install({&root});
    return root;
}

Object& Scene::InstantiateInert(std::string_view path, std::string_view kind, bool (*keep)(Component&)) {
    return Build(_engine.GetContent().Open(path, kind), path, nullptr, keep);
}

Object* Scene::Find(std::string_view path) const {
    return FindAmong(_roots, path);
}

// Searches breadth first. For "Arm/Hand" it looks for an object named "Arm" and asks that one for
// "Hand"; if this fails it goes on to the next "Arm".
Object* Scene::FindAmong(const std::vector<Object*>& level, std::string_view path) {
    const std::string_view name = path.substr(0, path.find('/'));
    std::vector<Object*> queue = level;
    for (std::size_t index = 0; index < queue.size(); ++index) {
        Object* object = queue[index];
        if (object->_name == name)
            if (Object* found = name == path ? object : object->Find(path.substr(name.size() + 1)))
                return found;
        queue.insert(queue.end(), object->_children.begin(), object->_children.end());
    }
    return nullptr;
}

// Ids count up from 1 and are not reused within a scene. The layer is copied from the parent now,
// so it must be set there before children are made to inherit it.
Object& Scene::NewObject(std::string name, Object* parent) {
    auto& object = _objects[++_lastId];
    object.reset(new Object(_engine, _lastId, std::move(name)));
    object->_parent = parent;
    object->_layer = parent ? parent->_layer : 0;
    object->Siblings().push_back(object.get());
    return *object;
}

// Names the root after the last part of the path: "Props/Crate" gives "Crate", and a path without
// a slash is used whole, since npos + 1 is 0. On a ContentError the half-built tree is destroyed
// before the error goes on to the caller.
Object& Scene::Build(const Node& source, std::string_view path, Object* parent, bool (*keep)(Component&)) {
    Object& root = NewObject(std::string(path.substr(path.find_last_of('/') + 1)), parent);
    try {
        TemplateBuilder builder(*this, keep);
        builder.Populate(root, source, false);
        builder.ReadFields(SIZE_MAX);
    } catch (const ContentError&) {
        DestroyNow({&root});
        throw;
    }
    return root;
}

void Scene::Activate(Object& root) {
    root._underConstruction = false;
    root.RefreshActive();
}

// Wakes several trees as one: first the components that wake early, then injection into all, then
// the installers, then the rest. `_held` keeps the later ones asleep until the installers have
// run.
void Scene::Install(const std::vector<Object*>& roots) {
    std::vector<Component*> components;
    std::vector<Component*> active;
    for (Object* root : roots) {
        root->Collect(components, true);
        root->_underConstruction = false;
        root->PropagateActive(active);
    }
    for (Component* component : components)
        component->_held = !component->WakesEarly();
    Synchronize(active);

    for (Component* component : components)
        component->Inject(_engine.GetContainer());
    for (Component* component : components)
        if (auto* installer = dynamic_cast<Installer*>(component))
            installer->InstallBindings();

    for (Component* component : components)
        component->_held = false;
    Synchronize(components);
}

// Every call can change what the next component is due, so each is checked at the moment of its turn.
void Scene::Synchronize(const std::vector<Component*>& components) {
    // Being enabled is not needed for Awake, only for OnEnable: a switched-off component on an
    // active object still wakes.
    const auto mayWake = [](const Component* c) { return c->_object->_activeInHierarchy && !c->_held && !c->_dying; };
    const auto shouldLive = [&](const Component* c) { return c->_awake && c->_enabled && mayWake(c); };

    // Shutting down goes in the reverse order of waking, so early components outlast those that
    // may rely on them.
    for (const bool early : {false, true})
        for (Component* component : components)
            if (component->_live && !shouldLive(component) && component->WakesEarly() == early)
                Disable(*component);

    for (const bool early : {true, false}) {
        for (Component* component : components) {
            if (!component->_awake && mayWake(component) && component->WakesEarly() == early) {
                // Set before the call, so that a nested Synchronize does not wake it again.
                component->_awake = true;
                component->Awake();
            }
        }
        for (Component* component : components)
            if (!component->_live && shouldLive(component) && component->WakesEarly() == early)
                Enable(*component);
    }
}

// A component that is disabled and enabled again before its Start is queued twice; `_started` lets
// only the first entry through.
void Scene::Enable(Component& component) {
    component._live = true;
    if (component._started)
        List(component);
    else
        _unstarted.emplace_back(component);
    component.OnEnable();
}

void Scene::Disable(Component& component) {
    component._live = false;
    component._untilDisabled.Clear();
    component.OnDisable();
}

// `_listed` keeps a component from being called twice in a pass: after a quick disable and enable
// its old entry may still be there.
void Scene::List(Component& component) {
    for (int call = 0; call < Component::CallCount; ++call)
        if (component._overrides[call] && !std::exchange(component._listed[call], true))
            _calls[call].emplace_back(component);
}

// Walks by index because Start may enable more components, which are appended and started in the
// same pass. One that is no longer live is dropped unstarted; Enable queues it again.
void Scene::StartNewComponents() {
    for (std::size_t index = 0; index < _unstarted.size(); ++index) {
        Component* component = _unstarted[index];
        if (component && component->_live && !std::exchange(component->_started, true)) {
            List(*component);
            component->Start();
        }
    }
    _unstarted.clear();
}

// The count is fixed beforehand, so components listed during the pass get their first call in the
// next one. Entries are removed only afterwards, which keeps the indices valid.
void Scene::MakeCall(Component::Call call) {
    // The order must match the values of `Component::Call`.
    constexpr std::array Methods{&Component::FixedUpdate, &Component::Update, &Component::LateUpdate};
    auto& listed = _calls[call];
    for (std::size_t index = 0, count = listed.size(); index < count; ++index)
        if (Component* component = listed[index]; component && component->_live)
            (component->*Methods[call])();

    std::erase_if(listed, [call](Component* component) {
        if (component)
            component->_listed[call] = component->_live && component->_overrides[call];
        return !component || !component->_listed[call];
    });
}

// Last calls may mark more, so this repeats until both lists are empty. Each batch is taken out
// first, which leaves new marks a fresh list.
void Scene::DestroyMarked() {
    while (!_doomedObjects.empty() || !_doomedComponents.empty()) {
        for (Component* component : std::exchange(_doomedComponents, {})) {
            if (!component)
                continue;
            Retire({component});
            Object& object = component->GetObject();
            std::erase(object._poseWatchers, component);
            component->Expire();
            std::erase_if(object._components, [component](const auto& owned) { return owned.get() == component; });
        }
        std::vector<Object*> objects;
        for (Object* object : std::exchange(_doomedObjects, {}))
            if (object)
                objects.push_back(object);
        DestroyNow(objects);
    }
}

void Scene::DestroyAll() {
    // Works on a copy, as DestroyNow takes entries out of `_roots`, and repeats for roots made by
    // the last calls.
    while (!_roots.empty())
        DestroyNow(std::vector(_roots));
}

void Scene::DestroyNow(const std::vector<Object*>& objects) {
    // The components' last calls may hang new objects below these, so the gathering repeats until it finds none.
    std::vector<Object*> gathered;
    std::unordered_set<const Object*> seen;
    std::vector<Component*> components;
    const auto gather = [&](const auto& self, Object* object) -> void {
        object->_doomed = true;
        if (seen.insert(object).second)
            gathered.push_back(object);
        for (const auto& component : object->_components)
            if (!component->_dying)
                components.push_back(component.get());
        for (Object* child : object->_children)
            self(self, child);
    };
    do {
        Retire(std::exchange(components, {}));
        for (Object* object : objects)
            gather(gather, object);
    } while (!components.empty());

    for (Object* object : gathered) {
        object->Expire();
        for (const auto& component : object->_components)
            component->Expire();
        // Links between two dying objects can stay; only a surviving parent needs its child list
        // mended.
        if (object->_parent && !seen.contains(object->_parent))
            std::erase(object->_parent->_children, object);
    }
    std::erase_if(_roots, [&](const Object* root) { return seen.contains(root); });
    for (auto object = gathered.rbegin(); object != gathered.rend(); ++object)
        _objects.erase((*object)->Id());
}

// Setting `_dying` first makes Synchronize disable what is live, so these OnDisable calls come
// before the first OnDestroy. A component already dying is skipped, and one that never woke gets
// no OnDestroy.
void Scene::Retire(const std::vector<Component*>& components) {
    std::vector<Component*> retiring;
    for (Component* component : components)
        if (!std::exchange(component->_dying, true))
            retiring.push_back(component);
    Synchronize(retiring);

    for (const bool early : {false, true}) {
        for (Component* component : retiring) {
            if (component->WakesEarly() != early)
                continue;
            component->StopAllRoutines();
            component->_untilDisabled.Clear();
            component->_untilDestroyed.Clear();
            if (component->_awake)
                component->OnDestroy();
        }
    }
}

} // namespace engine
