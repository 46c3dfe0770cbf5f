#include "ui/hud/JoystickCanvas.h"

#include "engine/scene/Fields.h"
#include "engine/ui/Stick.h"
#include "frame/lifecycle/AppNativeEvents.h"
#include "ui/popups/FailedAdUI.h"

namespace Code::UI {

void JoystickCanvas::Describe(engine::Fields& fields) {
    fields.Required("Joystick", _stick);
}

void JoystickCanvas::Awake() {
    PersistentCanvas::Awake();
    Keep(Logic::AppNativeEvents::OnApplicationPauseEvent.Subscribe([this](bool) { _stick->Release(); }));
    Keep(FailedAdUI::PopupShown.Subscribe([this] { _stick->Release(); }));
}

bool JoystickCanvas::Dragging() const {
    return _stick->Dragging();
}

engine::Vec2 JoystickCanvas::Direction() const {
    return _stick->Direction();
}

} // namespace Code::UI
