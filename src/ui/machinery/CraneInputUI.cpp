/*
 * Writes the crane's controls into the shared machinery input. The stick is polled in Update,
 * while the boom and hook buttons write through BindAxis when pressed or released. The release
 * button sets a flag that LateUpdate clears, and it hides itself until the crane reports another
 * pickup.
 */
#include "ui/machinery/CraneInputUI.h"

#include "actors/machinery/MachineryCrane.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Stick.h"
#include "frame/input/IInputService.h"
#include "ui/elements/ButtonExtended.h"

namespace Code::UI {

void CraneInputUI::Initialize(Services::IInputService& inputService) {
    MachineryPanel::Initialize(inputService);
    // BindAxis keeps a reference to the input field, so the input must outlive the buttons'
    // listeners.
    BindAxis(*_lengthRightButton, *_lengthLeftButton, Input().CraneLengthInput);
    BindAxis(*_hookUpButton, *_hookDownButton, Input().CraneHookInput);
    Keep(_unhookButton->OnClick.Subscribe([this] {
        Input().ReleaseObjectInput = true;
        _unhookButton->GetObject().SetActive(false);
    }));
}

// Runs when the panel goes back to the drive controls, also by way of Hide. The button axes change
// only on a press or a release, so a value left at 1 or -1 would otherwise stay there.
void CraneInputUI::Cleanup() {
    Services::MachineryInput& input = Input();
    input.LeftJoysticHorizontalInput = input.LeftJoysticVerticalInput = 0;
    input.CraneLengthInput = input.CraneHookInput = 0;
    input.CraneIsControlled = false;
}

void CraneInputUI::Describe(engine::Fields& fields) {
    MachineryPanel::Describe(fields);
    fields.Required("_joystickRotation", _joystickRotation);
    fields.Required("_lengthRightButton", _lengthRightButton);
    fields.Required("_lengthLeftButton", _lengthLeftButton);
    fields.Required("_hookUpButton", _hookUpButton);
    fields.Required("_hookDownButton", _hookDownButton);
    fields.Required("_unhookButton", _unhookButton);
}

void CraneInputUI::OnEnable() {
    MachineryPanel::OnEnable();
    KeepWhileEnabled(
        Logic::MachineryCrane::PickedUpObject.Subscribe([this] { _unhookButton->GetObject().SetActive(true); }));
}

void CraneInputUI::Update() {
    // IsShown tests the panel's content and not which set of controls is up, so the stick is read
    // in both modes.
    if (IsShown())
        WriteStick(*_joystickRotation, Input().LeftJoysticHorizontalInput, Input().LeftJoysticVerticalInput);
}

void CraneInputUI::LateUpdate() {
    if (IsShown())
        Input().ReleaseObjectInput = false;
}

// The counterpart of the last line of Cleanup: the flag is true from the switch to the working
// controls until the switch back.
void CraneInputUI::OnWorkStarted() {
    Input().CraneIsControlled = true;
}

} // namespace Code::UI
