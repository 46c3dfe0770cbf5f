/*
 * Gives the developer aids their behaviour: switches for the joystick and a help label, an object
 * that faces a target, and a single holder of box values. Their references come from scene fields,
 * from injection or from the object itself, and the switches use theirs unchecked, so these must
 * be set first.
 */
#include "frame/developer/DeveloperComponents.h"

#include "engine/input/Input.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Text.h"
#include "ui/hud/JoystickCanvas.h"

namespace Code::Logic {

void Test::Describe(engine::Fields& fields) {
    fields.Required("_worldUI", _worldUI);
}

void Test::Inject(engine::Container& container) {
    container.Call(*this, &Test::Construct);
}

void Test::Construct(UI::JoystickCanvas& joystickCanvas) {
    _joystickCanvas = joystickCanvas;
}

void Test::SwitchJoystick() {
    _joystickCanvas->SetControlJoystick(!_joystickCanvas->ControlJoystick());
}

void TestRotation::Describe(engine::Fields& fields) {
    fields("_target", _target);
}

void TestRotation::Update() {
    // The target is optional: without one the object keeps its rotation.
    if (_target)
        GetObject().LookAt(_target->Position());
}

void ControlsHelper::Awake() {
    _helpText = GetObject().Require<engine::Text>();
    _helpText->SetEnabled(false);
}

void ControlsHelper::Update() {
    if (GetEngine().Get<engine::Input>().KeyDown("F1"))
        _helpText->SetEnabled(!_helpText->Enabled());
}

void GizmoDrawer::Awake() {
    // The first one to wake stays; a later one destroys its whole object, not just this component.
    if (_instance)
        GetObject().Destroy();
    else
        _instance = this;
}

void GizmoDrawer::SetGizmoValues(engine::Vec3 gizmoCenter, engine::Vec3 boxColliderSize, engine::Object* player) {
    _gizmoCenter = gizmoCenter;
    _boxColliderSize = boxColliderSize;
    _player = player;
}

void CreateObjectInsteadOfChildren::Describe(engine::Fields& fields) {
    fields("NewObject", _newObject);
}

} // namespace Code::Logic
