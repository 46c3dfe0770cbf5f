/*
 * Feeds the vertical vehicle axis of the input service from a helicopter's two buttons or an
 * airplane's slider.
 */
#include "ui/vehicles/AircraftInputUI.h"

#include "engine/scene/Fields.h"
#include "engine/ui/Slider.h"
#include "frame/input/IInputService.h"
#include "ui/elements/ButtonExtended.h"

namespace Code::UI {

void HelicopterInputUI::Initialize(Services::IInputService& inputService) {
    VehiclePanel::Initialize(inputService);
    // _upDownInput is read by reference at each press, so with up held at 1 a press on down writes
    // 1 again, not -1.
    BindAxis(*_upButton, *_downButton, _upDownInput, [this](float value) { Write(value); });
}

void HelicopterInputUI::Describe(engine::Fields& fields) {
    VehiclePanel::Describe(fields);
    fields.Required("_upButton", _upButton);
    fields.Required("_downButton", _downButton);
}

void HelicopterInputUI::Write(float value) {
    _upDownInput = value;
    InputService().SetVehicleVerticalAxis(value);
}

void AirplaneInputUI::Initialize(Services::IInputService& inputService) {
    VehiclePanel::Initialize(inputService);
    Keep(_slider->OnValueChanged.Subscribe([this](float value) { InputService().SetVehicleVerticalAxis(value); }));
}

void AirplaneInputUI::Cleanup() {
    _slider->SetValue(0);
    // Sent directly, so the service gets its zero whether or not moving the slider raises
    // OnValueChanged.
    InputService().SetVehicleVerticalAxis(0);
}

void AirplaneInputUI::Describe(engine::Fields& fields) {
    VehiclePanel::Describe(fields);
    fields.Required("_slider", _slider);
}

} // namespace Code::UI
