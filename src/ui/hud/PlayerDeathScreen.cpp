/*
 * Passes clicks on the revive button on as the screen's own event, so listeners depend only on the
 * interface.
 */
#include "ui/hud/PlayerDeathScreen.h"

#include "engine/scene/Fields.h"
#include "engine/ui/Button.h"

namespace Code::UI {

void PlayerDeathScreen::Initialize() {
    Keep(_reviveButton->OnClick.Subscribe([this] { OnReviveButtonClick.Raise(); }));
}

void PlayerDeathScreen::Describe(engine::Fields& fields) {
    fields.Required("_reviveButton", _reviveButton);
}

} // namespace Code::UI
