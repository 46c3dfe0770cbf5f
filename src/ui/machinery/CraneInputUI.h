#pragma once

#include "ui/machinery/MachineryPanel.h"

namespace Code::UI {

/// The crane's stick, the buttons of its boom and hook, and the button that releases a load.
class CraneInputUI final : public MachineryPanel {
public:
    CraneInputUI() : MachineryPanel(Logic::VehicleIdType::Car_16) {}

    void Initialize(Services::IInputService& inputService) override;
    void Cleanup() override;

    void Describe(engine::Fields& fields) override;

private:
    void OnEnable() override;
    void Update() override;
    /// A release is asked for during one frame only.
    void LateUpdate() override;
    void OnWorkStarted() override;

    engine::Ref<engine::Stick> _joystickRotation;
    engine::Ref<ButtonExtended> _lengthRightButton;
    engine::Ref<ButtonExtended> _lengthLeftButton;
    engine::Ref<ButtonExtended> _hookUpButton;
    engine::Ref<ButtonExtended> _hookDownButton;
    engine::Ref<ButtonExtended> _unhookButton;
};

} // namespace Code::UI
