#pragma once

#include "ui/popups/ScalingPopup.h"

namespace engine {
class Button;
}

namespace Code::UI {

class LevelMenuPanel;

/// A popup that a button of the in-map menu opens, and that can be cancelled.
class LevelMenuPopup : public ScalingPopup {
public:
    /// An override must call this.
    void Describe(engine::Fields& fields) override;

protected:
    /// Makes the open and cancel buttons work.
    void WireButtons();

private:
    engine::Ref<engine::Button> _openPopupButton;
    engine::Ref<engine::Button> _cancelButton;
    engine::Ref<LevelMenuPanel> _levelMenuPanel;
};

} // namespace Code::UI
