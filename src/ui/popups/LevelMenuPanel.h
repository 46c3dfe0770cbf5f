#pragma once

#include "ui/popups/ScalingPopup.h"

namespace engine {
class Button;
}

namespace Code::UI {

/// The in-map menu with its save and quit buttons. It closes when a side window opens.
class LevelMenuPanel final : public engine::Component {
public:
    static inline engine::Event<> PanelOpened;

    void SwitchPanel();
    void OpenPanel();
    void ClosePanel();
    void ShowMenuButton();
    void HideMenuButton();

    void Describe(engine::Fields& fields) override;

private:
    void OnEnable() override;
    void Start() override;

    engine::Ref<engine::Button> _menuButton;
    engine::Ref<engine::Object> _menuPanel;
    bool _opened = false;
};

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
