#pragma once

#include "ui/popups/ScalingPopup.h"

namespace Code::UI {

class ButtonExtended;

/// Tells the player that there is no rewarded ad to watch.
class IFailedAdUI {
public:
    virtual ~IFailedAdUI() = default;

    virtual void Show() = 0;
};

/// That message as a popup with one button.
class FailedAdUI final : public ScalingPopup, public IFailedAdUI {
public:
    /// Makes the movement stick let go. `Show` does not raise it.
    static inline engine::Event<> PopupShown;

    void Show() override { ScalingPopup::Show(); }

    void Describe(engine::Fields& fields) override;

private:
    void Start() override;

    engine::Ref<ButtonExtended> _applyButton;
};

} // namespace Code::UI
