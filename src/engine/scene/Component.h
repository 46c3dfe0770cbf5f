#pragma once

#include "engine/core/Clock.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Rng.h"
#include "engine/core/Routine.h"

#include <array>
#include <string>

namespace engine {

class Container;
class Engine;
class Fields;
class Object;

/// One piece of data or behaviour on an `Object`. The scene owns it; everybody else holds a `Ref`.
/// Its constructor runs before it has an object, so set-up belongs in `Awake`.
class Component : public Referable {
public:
    Object& GetObject() const { return *_object; }
    Engine& GetEngine() const;
    Clock& Time() const;
    Rng& Random() const;

    bool Enabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    /// True between `OnEnable` and `OnDisable`.
    bool IsActiveAndEnabled() const { return _live; }
    /// Takes this component off its object at the end of the frame.
    void DestroyComponent();

    /// The routine ends when the object is deactivated or the component destroyed. An inactive object runs none.
    RoutineHandle StartRoutine(Routine routine);
    void StopAllRoutines();

    /// Names the fields that content may set. Every component also has "enabled".
    virtual void Describe(Fields&) {}
    /// Called on the components of a loaded scene: `container.Call(*this, &Mine::Construct)`.
    virtual void Inject(Container&) {}
    /// What follows '#' in the component's key in its template.
    const std::string& Label() const { return _label; }

protected:
    /// Holds a subscription until the component is destroyed.
    void Keep(Subscription subscription) { _untilDestroyed += std::move(subscription); }
    /// Holds a subscription until the component is next disabled; for `OnEnable`.
    void KeepWhileEnabled(Subscription subscription) { _untilDisabled += std::move(subscription); }
    /// Asks for `OnMoved`.
    void WatchPose();

    /// Once, when the object is first active, whether or not the component is enabled.
    virtual void Awake() {}
    virtual void OnEnable() {}
    /// Once, in the frame after it was first enabled, before any `FixedUpdate` or `Update`.
    virtual void Start() {}
    virtual void OnDisable() {}
    /// Only after an `Awake`. References to what is destroyed along with it are still good.
    virtual void OnDestroy() {}
    /// The object or one above it has a new parent.
    virtual void OnParentChanged() {}
    virtual void OnLayerChanged() {}

private:
    friend class Engine;
    friend class Object;
    friend class Scene;
    friend class TemplateBuilder;

    enum Call { FixedUpdateCall, UpdateCall, LateUpdateCall, CallCount };

    // These three take the component off the scene's list, so it pays only for the calls it overrides.
    virtual void FixedUpdate() { _overrides[FixedUpdateCall] = false; }
    virtual void Update() { _overrides[UpdateCall] = false; }
    virtual void LateUpdate() { _overrides[LateUpdateCall] = false; }

    /// The world pose has gone stale, by a write to this object or one above it. It is not called again until somebody
    /// has read the pose. Only take a note here: the hierarchy is in mid-change.
    virtual void OnMoved() {}
    virtual bool WakesEarly() const { return false; }

    Object* _object = nullptr;
    std::string _label;
    Subscriptions _untilDestroyed;
    Subscriptions _untilDisabled;
    std::vector<RoutineHandle> _routines;
    std::array<bool, CallCount> _overrides{true, true, true};
    std::array<bool, CallCount> _listed{};
    bool _enabled = true;
    bool _held = false;
    bool _awake = false;
    bool _live = false;
    bool _started = false;
    bool _dying = false;
};

/// A component of the engine itself, such as a collider. These wake before the game's components do, and in a loaded
/// scene before its installer runs; they are disabled after them.
class EngineComponent : public Component {
private:
    bool WakesEarly() const final { return true; }
};

/// Wires a loaded scene, after injection and before the game's components wake.
class Installer : public Component {
public:
    virtual void InstallBindings() = 0;
};

} // namespace engine
