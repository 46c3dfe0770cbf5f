#pragma once

#include "actors/vehicles/VehicleIdType.h"
#include "engine/scene/Component.h"

namespace engine {
class Stick;
}

namespace Code::Services {
class IInputService;
struct MachineryInput;
} // namespace Code::Services

namespace Code::UI {

class ButtonExtended;

/// The second panel of one machine, shown beside the car panel. Its switch swaps the drive controls for the working
/// controls, and back.
class MachineryPanel : public engine::Component {
public:
    virtual void Initialize(Services::IInputService& inputService);
    void Show();
    /// Goes back to the drive controls first.
    void Hide();
    /// Zeroes what the working controls write.
    virtual void Cleanup() = 0;

    /// The one direction of four in which a stick is pushed, or zero. A tie goes to the horizontal.
    static engine::Vec2 Quantise(engine::Vec2 stick);

    void Describe(engine::Fields& fields) override;

protected:
    explicit MachineryPanel(Logic::VehicleIdType machine) : _machine(machine) {}

    bool IsShown() const;
    Services::MachineryInput& Input() const { return *_input; }
    /// Lets two buttons set `value` to 1 and -1. Held together they give 0, and so does releasing either.
    static void BindAxis(ButtonExtended& positive, ButtonExtended& negative, float& value);
    static void WriteStick(const engine::Stick& stick, float& horizontal, float& vertical);

    void OnEnable() override;

private:
    virtual void OnWorkStarted() {}

    void SetWorking(bool working);

    Logic::VehicleIdType _machine;
    engine::Ref<engine::Object> _content;
    engine::Ref<engine::Object> _actionsUI;
    engine::Ref<engine::Object> _carControlUI;
    engine::Ref<ButtonExtended> _switchActionsUIButton;
    Services::MachineryInput* _input = nullptr;
};

} // namespace Code::UI
