#pragma once

#include "engine/scene/Content.h"
#include "engine/scene/Object.h"

namespace engine {
class Text;
}
namespace Code::UI {
class JoystickCanvas;
}

// Aids for trying things out. They act only where a scene carries them, and the game depends on none.
namespace Code::Logic {

/// Two switches for debugging buttons.
class Test final : public engine::Component {
public:
    void Construct(UI::JoystickCanvas& joystickCanvas);
    void SwitchJoystick();
    void SwitchWorldUI() { _worldUI->SetActive(!_worldUI->ActiveSelf()); }

    void Describe(engine::Fields& fields) override;
    void Inject(engine::Container& container) override;

private:
    engine::Ref<engine::Object> _worldUI;
    engine::Ref<UI::JoystickCanvas> _joystickCanvas;
};

/// Keeps its object turned towards a target.
class TestRotation final : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

private:
    void Update() override;

    engine::Ref<engine::Object> _target;
};

/// Hides the label on its object until F1 is pressed.
class ControlsHelper final : public engine::Component {
private:
    void Awake() override;
    void Update() override;

    engine::Ref<engine::Text> _helpText;
};

/// Holds a box for a debugger to look at. There is one at most.
class GizmoDrawer final : public engine::Component {
public:
    /// Null when there is none.
    static GizmoDrawer* Instance() { return _instance; }
    void SetGizmoValues(engine::Vec3 gizmoCenter, engine::Vec3 boxColliderSize, engine::Object* player);

private:
    void Awake() override;

    static inline engine::Ref<GizmoDrawer> _instance;
    engine::Vec3 _gizmoCenter;
    engine::Vec3 _boxColliderSize{1};
    engine::Ref<engine::Object> _player;
};

/// Marks an object whose children are meant to be replaced by a template.
class CreateObjectInsteadOfChildren final : public engine::Component {
public:
    /// How many children that concerns. Nothing is replaced.
    std::size_t Change() const { return GetObject().Children().size(); }

    void Describe(engine::Fields& fields) override;

private:
    engine::Template _newObject;
};

/// A marker without behaviour.
class NewBehaviourScript final : public engine::Component {};

/// A marker without behaviour.
class InjectionTest final : public engine::Component {};

} // namespace Code::Logic
