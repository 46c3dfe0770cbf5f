/*
 * Connects a popup to the in-map menu: the open button swaps the menu panel for the popup, and the
 * cancel button hides it.
 */
#include "ui/popups/LevelMenuPopup.h"

#include "engine/scene/Fields.h"
#include "engine/ui/Button.h"
#include "ui/popups/LevelMenuPanel.h"

namespace Code::UI {

void LevelMenuPopup::Describe(engine::Fields& fields) {
    ScalingPopup::Describe(fields);
    fields.Required("_openPopupButton", _openPopupButton);
    fields.Required("_cancelButton", _cancelButton);
    fields.Required("_levelMenuPanel", _levelMenuPanel);
}

// Each call adds subscriptions, so a derived class calls it once.
void LevelMenuPopup::WireButtons() {
    Keep(_openPopupButton->OnClick.Subscribe([this] {
        _levelMenuPanel->ClosePanel();
        Show();
    }));
    Keep(_cancelButton->OnClick.Subscribe([this] { Hide(); }));
}

} // namespace Code::UI
