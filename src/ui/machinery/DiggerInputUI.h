/*
 * Declares the panels of two machines on top of MachineryPanel, which shows, hides and switches
 * them; each adds its own controls and zeroes their values in Cleanup.
 */
#pragma once

#include "ui/machinery/MachineryPanel.h"

namespace Code::UI {

/// The excavator's two sticks.
class ExcavatorInputUI final : public MachineryPanel {
public:
    // The base compares this id with that of the vehicle the player starts to use, and shows the
    // panel only on a match.
    ExcavatorInputUI() : MachineryPanel(Logic::VehicleIdType::Car_17) {}

    void Cleanup() override;

    void Describe(engine::Fields& fields) override;

private:
    void Update() override;

    engine::Ref<engine::Stick> _joystickLeft;
    engine::Ref<engine::Stick> _joystickRight;
};

/// The two buttons of the mini-loader's bucket.
class MiniLoaderInputUI final : public MachineryPanel {
public:
    MiniLoaderInputUI() : MachineryPanel(Logic::VehicleIdType::Car_18) {}

    void Initialize(Services::IInputService& inputService) override;
    void Cleanup() override;

    void Describe(engine::Fields& fields) override;

private:
    engine::Ref<ButtonExtended> _bucketUpButton;
    engine::Ref<ButtonExtended> _bucketDownButton;
};

} // namespace Code::UI
