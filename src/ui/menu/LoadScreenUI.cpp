/*
 * Fills the shared map list with one tile for each save and shows the save's date where the play
 * screen shows a description. SetUp selects the first tile, so whether anything is selected
 * afterwards tells if there are saves, and that decides which objects are visible.
 */
#include "ui/menu/LoadScreenUI.h"

#include "engine/scene/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "ui/UIFactory.h"
#include "ui/menu/MapItemUI.h"

namespace Code::UI {

void LoadScreenUI::Describe(engine::Fields& fields) {
    MapListScreen::Describe(fields);
    fields.Required("_screen", _screen);
    fields.Required("_openScreenButton", _openScreenButton);
    fields.Required("_selectedSaveNameDisplay", _nameDisplay);
    fields.Required("_selectedSaveDescriptionDisplay", _descriptionDisplay);
    fields.Required("_loadButton", _loadButton);
    fields("_noSavedDataUI", _noSavedDataUI);
    fields("_hasSavedDataUI", _hasSavedDataUI);
}

void LoadScreenUI::Initialize(const MenuServices& services) {
    SetUp(services, services.uiFactory.CreateMenuSaveItems(ItemsParent()));

    const bool hasSaves = SelectedItem() != nullptr;
    for (engine::Object* object : _noSavedDataUI)
        object->SetActive(!hasSaves);
    for (engine::Object* object : _hasSavedDataUI)
        object->SetActive(hasSaves);
    // StartSelectedMap reads the selected map's data, which is null without a selection, so the
    // button does nothing when there are no saves.
    if (hasSaves)
        Keep(_loadButton->OnClick.Subscribe([this] { StartSelectedMap(true); }));
}

void LoadScreenUI::Refresh() {
    // Opening the screen calls this even with an empty list. The cast of a null item gives null,
    // and the text is left alone.
    if (const auto* save = dynamic_cast<SaveItemUI*>(SelectedItem()))
        _descriptionDisplay->SetText(save->Date());
}

} // namespace Code::UI
