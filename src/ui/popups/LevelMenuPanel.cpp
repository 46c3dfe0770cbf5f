/*
 * Toggles the in-map menu panel from its button, and closes it when a side window opens while this
 * component is enabled. The _opened flag decides which calls have an effect.
 */
#include "ui/popups/LevelMenuPanel.h"

#include "engine/scene/Fields.h"
#include "engine/ui/Button.h"
#include "ui/windows/SideWindowService.h"

namespace Code::UI {

void LevelMenuPanel::Describe(engine::Fields& fields) {
    fields.Required("_menuButton", _menuButton);
    fields.Required("_menuPanel", _menuPanel);
}

void LevelMenuPanel::OnEnable() {
    KeepWhileEnabled(SideWindowService::OnWindowOpened.Subscribe([this] { ClosePanel(); }));
}

void LevelMenuPanel::Start() {
    Keep(_menuButton->OnClick.Subscribe([this] { SwitchPanel(); }));
}

void LevelMenuPanel::SwitchPanel() {
    if (_opened)
        ClosePanel();
    else
        OpenPanel();
}

void LevelMenuPanel::OpenPanel() {
    // The exchange sets the flag and returns its old value, so opening an open panel does not
    // raise PanelOpened again.
    if (std::exchange(_opened, true))
        return;
    _menuPanel->SetActive(true);
    PanelOpened.Raise();
}

void LevelMenuPanel::ClosePanel() {
    if (std::exchange(_opened, false))
        _menuPanel->SetActive(false);
}

void LevelMenuPanel::ShowMenuButton() {
    _menuButton->GetObject().SetActive(true);
}

void LevelMenuPanel::HideMenuButton() {
    _menuButton->GetObject().SetActive(false);
}

} // namespace Code::UI
