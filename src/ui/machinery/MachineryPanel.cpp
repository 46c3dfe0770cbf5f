/*
 * Shows a machine's panel when the player starts to use that machine, and hides it when he stops.
 * The switch button goes through SetWorking, which swaps the two sets of controls and calls
 * OnWorkStarted or Cleanup. Initialize must come before this, since both the controls and Cleanup
 * write through the input pointer that it sets.
 */
#include "ui/machinery/MachineryPanel.h"

#include "actors/interactions/VehicleInteractionService.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Stick.h"
#include "frame/input/IInputService.h"
#include "ui/elements/ButtonExtended.h"

namespace Code::UI {

using engine::Vec2;
using Logic::CarInteractionService;

void MachineryPanel::Initialize(Services::IInputService& inputService) {
    _input = &inputService.GetMachineryInput();
    Keep(_switchActionsUIButton->OnClick.Subscribe([this] { SetWorking(!_actionsUI->ActiveSelf()); }));
}

void MachineryPanel::Show() {
    _content->SetActive(true);
}

void MachineryPanel::Hide() {
    // The stop event carries no id, so it reaches every enabled panel. Those not shown must leave
    // here, or their Cleanup would zero input that the panel in use shares.
    if (!IsShown())
        return;
    // Resets the input by way of Cleanup, and makes the panel start with the drive controls the
    // next time it is shown.
    SetWorking(false);
    _content->SetActive(false);
}

Vec2 MachineryPanel::Quantise(Vec2 stick) {
    constexpr float MinJoystickInput = 0.2f;
    const Vec2 push = glm::abs(stick);
    // (0.5, -0.7) gives (0, -1), because 0.7 is over the threshold and over 0.5. (0.5, 0.5) fails
    // the strict comparison and gives (1, 0). (0.1, 0.15) is under the threshold on both axes and
    // gives zero.
    if (push.y >= MinJoystickInput && push.y > push.x)
        return {0, glm::sign(stick.y)};
    return {push.x >= MinJoystickInput ? glm::sign(stick.x) : 0, 0};
}

void MachineryPanel::Describe(engine::Fields& fields) {
    fields.Required("_content", _content);
    fields.Required("_actionsUI", _actionsUI);
    fields.Required("_carControlUI", _carControlUI);
    fields.Required("_switchActionsUIButton", _switchActionsUIButton);
}

bool MachineryPanel::IsShown() const {
    return _content->ActiveSelf();
}

void MachineryPanel::BindAxis(ButtonExtended& positive, ButtonExtended& negative, float& value) {
    const auto bind = [&value](ButtonExtended& button, float direction) {
        // With the positive button held the value is 1. Pressing the negative one finds 1 == -(-1)
        // and writes 0 instead of -1. A release then writes 0 even if the other button is still
        // down, so that one must be pressed again to count.
        button.AddListeners([&value, direction] { value = value == -direction ? 0 : direction; },
                            [&value] { value = 0; });
    };
    bind(positive, 1);
    bind(negative, -1);
}

void MachineryPanel::WriteStick(const engine::Stick& stick, float& horizontal, float& vertical) {
    const Vec2 direction = Quantise(stick.Direction());
    horizontal = direction.x;
    vertical = direction.y;
}

void MachineryPanel::OnEnable() {
    KeepWhileEnabled(CarInteractionService::OnInteractionStarted.Subscribe([this](Logic::VehicleIdType id) {
        if (id == _machine)
            Show();
    }));
    KeepWhileEnabled(CarInteractionService::OnInteractionStop.Subscribe([this] { Hide(); }));
}

void MachineryPanel::SetWorking(bool working) {
    _actionsUI->SetActive(working);
    _carControlUI->SetActive(!working);
    if (working)
        OnWorkStarted();
    else
        Cleanup();
}

} // namespace Code::UI
