/*
 * Turns pedal buttons, turn buttons and a stick into the two vehicle axes. The pedals write on
 * press and release, while steering is also worked out anew in each Update from the stick and the
 * last button value, kept in _buttonTurn.
 */
#include "ui/vehicles/CarInputUI.h"

#include "engine/scene/Fields.h"
#include "engine/ui/Stick.h"
#include "frame/input/IInputService.h"
#include "ui/elements/ButtonExtended.h"

namespace Code::UI {

void CarInputUI::Initialize(Services::IInputService& inputService) {
    VehiclePanel::Initialize(inputService);
    BindAxis(*_gasButton, *_brakeButton, _verticalInput, [this](float value) { WriteVertical(value); });
    BindAxis(*_turnRightButton, *_turnLeftButton, _buttonTurn, [this](float value) {
        _buttonTurn = value;
        WriteTurn();
    });
}

void CarInputUI::Cleanup() {
    WriteVertical(0);
    _turnInput = _buttonTurn = 0;
    // Not sent through WriteTurn, which would read the stick again and could send 1 or -1.
    InputService().SetVehicleHorizontalAxis(0);
}

void CarInputUI::Describe(engine::Fields& fields) {
    VehiclePanel::Describe(fields);
    fields.Required("_turnRightButton", _turnRightButton);
    fields.Required("_turnLeftButton", _turnLeftButton);
    fields.Required("_gasButton", _gasButton);
    fields.Required("_brakeButton", _brakeButton);
    fields.Required("_joystick", _joystick);
    fields("_minJoystickInput", _minJoystickInput);
}

void CarInputUI::WriteVertical(float value) {
    _verticalInput = value;
    InputService().SetVehicleVerticalAxis(value);
}

void CarInputUI::WriteTurn() {
    const float stick = _joystick->Horizontal();
    // With the threshold at 0.2, a stick at -0.6 gives -1, while 0.15, or exactly 0.2, leaves the
    // turn to the buttons.
    _turnInput = glm::abs(stick) > _minJoystickInput ? glm::sign(stick) : _buttonTurn;
    InputService().SetVehicleHorizontalAxis(_turnInput);
}

} // namespace Code::UI
