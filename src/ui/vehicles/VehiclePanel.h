#pragma once

#include "actors/interactions/VehicleSeat.h"

namespace Code::Services {
class IInputService;
}

namespace Code::UI {

class ButtonExtended;

/// The touch panel of one family of vehicles, shown for as long as the player sits in one.
/// Showing and hiding it zero its axes, so that no vehicle keeps a stale input.
class VehiclePanel : public engine::Component {
public:
    virtual void Initialize(Services::IInputService& inputService) { _inputService = &inputService; }
    void Show() { SetShown(true); }
    void Hide() { SetShown(false); }
    /// Zeroes the panel's axes.
    virtual void Cleanup() = 0;

    void Describe(engine::Fields& fields) override;

protected:
    explicit VehiclePanel(Logic::AutoInteractableType family) : _family(family) {}

    Services::IInputService& InputService() const { return *_inputService; }
    /// Lets two buttons set `value` to 1 and -1 through `write`. Of two that are held together the first counts, and
    /// releasing either gives 0.
    static void BindAxis(ButtonExtended& positive, ButtonExtended& negative, const float& value,
                         const std::function<void(float)>& write);

private:
    void OnEnable() final;
    void OnDisable() final { _rides.Clear(); }
    void SetShown(bool shown);

    Logic::AutoInteractableType _family;
    engine::Ref<engine::Object> _content;
    Services::IInputService* _inputService = nullptr;
    engine::Subscriptions _rides;
};

} // namespace Code::UI
