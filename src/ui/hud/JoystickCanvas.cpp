/*
 * Passes the stick's state on as the game's joystick, and hides the canvas during car rides.
 */
#include "ui/hud/JoystickCanvas.h"

#include "actors/interactions/Rides.h"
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
    // The flag is ignored, so the stick is released on every such event, whichever value it
    // carries.
    Keep(Logic::AppNativeEvents::OnApplicationPauseEvent.Subscribe([this](bool) { _stick->Release(); }));
    Keep(FailedAdUI::PopupShown.Subscribe([this] { _stick->Release(); }));
    // Only cars are watched, so a helicopter ride does not hide the stick from here.
    _rides = Logic::WatchRides({Logic::AutoInteractableType::Car}, [this](bool riding) { riding ? Hide() : Show(); });
}

bool JoystickCanvas::Dragging() const {
    return _stick->Dragging();
}

engine::Vec2 JoystickCanvas::Direction() const {
    return _stick->Direction();
}

} // namespace Code::UI
