/*
 * Hands the same services to the play and load screens, each of which builds its own list of tiles
 * in Initialize, and binds the references of the menu's components.
 */
#include "ui/menu/MenuCanvas.h"

#include "engine/scene/Fields.h"
#include "ui/menu/LoadScreenUI.h"
#include "ui/menu/PlayScreenUI.h"

namespace Code::UI {

void MenuCanvas::Describe(engine::Fields& fields) {
    fields.Required("_playScreenUI", _playScreenUI);
    fields.Required("_loadScreenUI", _loadScreenUI);
}

void MenuCanvas::Construct(const MenuServices& services) {
    _playScreenUI->Initialize(services);
    _loadScreenUI->Initialize(services);
}

void MenuMainScreenUI::Describe(engine::Fields& fields) {
    fields.Required("_mainScreen", _mainScreen);
}

} // namespace Code::UI
