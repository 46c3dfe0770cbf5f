#pragma once

#include "ui/vehicles/VehiclePanel.h"

namespace engine {
class Stick;
}

namespace Code::UI {

/// The pedals and the steering of cars and machines. Each axis is -1, 0 or 1.
class CarInputUI final : public VehiclePanel {
public:
    CarInputUI() : VehiclePanel(Logic::AutoInteractableType::Car) {}

    void Initialize(Services::IInputService& inputService) override;
    void Cleanup() override;

    float TurnInput() const { return _turnInput; }
    float VerticalInput() const { return _verticalInput; }

    void Describe(engine::Fields& fields) override;

private:
    void Update() override { WriteTurn(); }

    void WriteVertical(float value);
    /// The stick steers, and the turn buttons while it is at rest.
    void WriteTurn();

    engine::Ref<ButtonExtended> _turnRightButton;
    engine::Ref<ButtonExtended> _turnLeftButton;
    engine::Ref<ButtonExtended> _gasButton;
    engine::Ref<ButtonExtended> _brakeButton;
    engine::Ref<engine::Stick> _joystick;
    float _minJoystickInput = 0.2f;
    float _verticalInput = 0;
    float _turnInput = 0;
    float _buttonTurn = 0;
};

} // namespace Code::UI
