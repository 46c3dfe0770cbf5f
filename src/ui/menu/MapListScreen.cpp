/*
 * Runs a menu screen that lists maps. SetUp stores the services and tiles, wires the buttons and
 * selects the first tile; from then on a click on a tile goes through OnSelectedItem, which looks
 * up the map, shows its name and picture and lets the derived screen refresh the rest.
 * StartSelectedMap passes the choice on to the game's state machine.
 */
#include "ui/menu/MapListScreen.h"

#include "engine/scene/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "frame/helpers/LoggerHelper.h"
#include "frame/saves/JSONDataService.h"
#include "frame/states/GameStateMachine.h"
#include "frame/staticdata/StaticDataService.h"

namespace Code::UI {

void MapListScreen::Describe(engine::Fields& fields) {
    fields.Required("_returnToMainScreenButton", _returnToMainScreenButton);
    fields.Required("_menuMainScreenUI", _menuMainScreenUI);
    fields.Required("_itemsParent", _itemsParent);
    fields.Required("_selectedMapPreview", _selectedMapPreview);
}

void MapListScreen::SetUp(const MenuServices& services, SelectableItems items) {
    // Must come first: selecting a tile below looks up its map through the services, and
    // GetServices reads this optional without a check.
    _services.emplace(services);
    _items = std::move(items);
    Keep(_openScreenButton->OnClick.Subscribe([this] { Open(); }));
    Keep(_returnToMainScreenButton->OnClick.Subscribe([this] { Close(); }));

    for (const SelectableItemUI* item : _items) {
        // The id is copied into the handler, so a click does not depend on the tile's own string.
        // A tile without a button is logged and stays in the list, but cannot be clicked.
        if (auto* button = item->GetObject().Get<engine::Button>())
            Keep(button->OnClick.Subscribe([this, id = item->Id()] { OnSelectedItem(id); }));
        else
            Helpers::LoggerHelper::LogError("MapListScreen", "The tile " + item->Id() + " has no button");
    }
    // With an empty list nothing is selected and SelectedMap stays null.
    if (!_items.empty())
        OnSelectedItem(_items.front()->Id());
}

void MapListScreen::Open() {
    _screen->SetActive(true);
    _menuMainScreenUI->Close();
    Refresh();
}

void MapListScreen::Close() {
    _screen->SetActive(false);
    _menuMainScreenUI->Open();
}

void MapListScreen::OnSelectedItem(const std::string& id) {
    _selectorUI.Select(id);
    _mapData = _services->staticData.MapsStaticData().GetMapData(id);
    _nameDisplay->SetText(_mapData->MapName);
    _selectedMapPreview->SetSprite(_mapData->MapType == Logic::MapType::Meadow ? _mapData->Preview2
                                                                               : _mapData->Preview);
    // Comes after the selection and the map data are set, because the overrides read them through
    // SelectedItem and SelectedMap.
    Refresh();
}

void MapListScreen::StartSelectedMap(bool fromSave) {
    // The choice between a save and a fresh start is recorded before the load state is entered, so
    // that it is in place when loading begins.
    _services->persistentData.SetLoadedData(fromSave);
    _services->gameStateMachine.Enter<Infrastructure::LoadSceneState, std::string>(_mapData->SceneName);
}

} // namespace Code::UI
