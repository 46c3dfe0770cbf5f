/*
 * Holds the working controls of two machines, which feed the shared machinery input in different
 * ways. The excavator's sticks are polled in every Update while the panel is shown, but the
 * mini-loader's bucket value changes only when a button is pressed or released, or in Cleanup.
 */
#include "ui/machinery/DiggerInputUI.h"

#include "engine/scene/Fields.h"
#include "engine/ui/Stick.h"
#include "frame/input/IInputService.h"
#include "ui/elements/ButtonExtended.h"

namespace Code::UI {

void ExcavatorInputUI::Cleanup() {
    Services::MachineryInput& input = Input();
    // CraneInputUI writes the same left stick fields, so a value left here could reach the other
    // machine.
    input.LeftJoysticHorizontalInput = input.LeftJoysticVerticalInput = 0;
    input.RightJoysticHorizontalInput = input.RightJoysticVerticalInput = 0;
}

void ExcavatorInputUI::Describe(engine::Fields& fields) {
    MachineryPanel::Describe(fields);
    fields.Required("_joystickLeft", _joystickLeft);
    fields.Required("_joystickRight", _joystickRight);
}

void ExcavatorInputUI::Update() {
    if (!IsShown())
        return;
    // WriteStick reduces each stick to one direction: (0.3, -0.9) is written as horizontal 0 and
    // vertical -1.
    WriteStick(*_joystickLeft, Input().LeftJoysticHorizontalInput, Input().LeftJoysticVerticalInput);
    WriteStick(*_joystickRight, Input().RightJoysticHorizontalInput, Input().RightJoysticVerticalInput);
}

void MiniLoaderInputUI::Initialize(Services::IInputService& inputService) {
    MachineryPanel::Initialize(inputService);
    BindAxis(*_bucketUpButton, *_bucketDownButton, Input().MiniLoaderBucketInput);
}

void MiniLoaderInputUI::Cleanup() {
    Input().MiniLoaderBucketInput = 0;
}

void MiniLoaderInputUI::Describe(engine::Fields& fields) {
    MachineryPanel::Describe(fields);
    fields.Required("_bucketUpButton", _bucketUpButton);
    fields.Required("_bucketDownButton", _bucketDownButton);
}

} // namespace Code::UI
