#pragma once

#include "ui/vehicles/VehiclePanel.h"

namespace engine {
class Slider;
}

namespace Code::UI {

/// A helicopter's up and down buttons. The movement stick flies it.
class HelicopterInputUI final : public VehiclePanel {
public:
    HelicopterInputUI() : VehiclePanel(Logic::AutoInteractableType::Helicopter) {}

    void Initialize(Services::IInputService& inputService) override;
    void Cleanup() override { Write(0); }

    /// -1, 0 or 1.
    float UpDownInput() const { return _upDownInput; }

    void Describe(engine::Fields& fields) override;

private:
    void Write(float value);

    engine::Ref<ButtonExtended> _upButton;
    engine::Ref<ButtonExtended> _downButton;
    float _upDownInput = 0;
};

/// An airplane's throttle, which stays where it is put. The movement stick flies it.
class AirplaneInputUI final : public VehiclePanel {
public:
    AirplaneInputUI() : VehiclePanel(Logic::AutoInteractableType::Airplane) {}

    void Initialize(Services::IInputService& inputService) override;
    void Cleanup() override;

    void Describe(engine::Fields& fields) override;

private:
    engine::Ref<engine::Slider> _slider;
};

} // namespace Code::UI
