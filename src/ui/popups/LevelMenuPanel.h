#pragma once

#include "engine/scene/Object.h"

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

} // namespace Code::UI
