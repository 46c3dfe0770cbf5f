/*
 * Builds the tiles of all tabs for the active map, shows one tab at a time and keeps the "new"
 * badges in step. Construct stores the services and hooks up the tab buttons, and Rebuild then
 * fills _tiles, which the showing, selecting and searching methods share. Clicks are only
 * reported, through TabClicked and TileClicked; the owner decides what follows and calls ShowTab
 * or Select.
 */
#include "ui/inventory/InventoryTiles.h"

#include "engine/scene/Engine.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "frame/helpers/LoggerHelper.h"
#include "frame/staticdata/StaticDataService.h"
#include "ui/UIFactory.h"
#include "ui/badges/IndicatorsService.h"
#include "ui/inventory/InventoryItemUI.h"
#include "ui/inventory/InventoryTabButton.h"

#include <fmt/format.h>

namespace Code::UI {

namespace {

// The cast is unchecked: it relies on _tiles holding nothing but the inventory tiles made by the
// factory.
InventoryItemUI* AsTile(SelectableItemUI* item) {
    return static_cast<InventoryItemUI*>(item);
}

} // namespace

void InventoryTiles::Construct(Services::IStaticDataService& staticData, IUIFactory& uiFactory,
                               Services::IIndicatorsService& indicators, engine::Object& buttonBadgeRoot) {
    _staticData = &staticData;
    _uiFactory = &uiFactory;
    _indicators = &indicators;
    _buttonBadgeRoot = buttonBadgeRoot;
    // The type is captured by value, because the loop variable is gone by the time of a click.
    for (InventoryTabButton* button : _inventoryTabButtons)
        button->InitializeButton([this, type = button->TabType()] { TabClicked.Raise(type); });
    // Comes last, as ShowTab reads the static data stored above. There are no tiles yet, so this
    // sets only the heading, the button states and the content height.
    ShowTab(InventoryTabType::Characters);
}

void InventoryTiles::Rebuild() {
    _indicators->CleanupInventoryIndicators();
    // The click handlers of the old tiles go before RebuildTab removes those tiles and subscribes
    // to the new ones.
    _tileClicks.Clear();
    for (const InventoryTab& tab : InventoryTab::All())
        RebuildTab(tab);
    // Must follow the loop, since a tab gets its badge only if its items have received theirs.
    AddTabBadges();
    ShowTab(InventoryTabType::Characters);
}

void InventoryTiles::ShowTab(InventoryTabType type) {
    _currentTab = type;
    // The tiles of all tabs share one parent, so those of the other tabs have to be hidden here.
    for (const auto& [tab, tiles] : _tiles)
        for (SelectableItemUI* tile : tiles)
            tile->GetObject().SetActive(tab == type);
    // Deselecting comes before the list is swapped, while the selector still has the tiles of the
    // previous tab.
    _selector.Deselect();
    // The index operator creates an empty list for a tab that has no tiles yet, so First and Find
    // can use at() on the current tab without a throw.
    _selector.SetItems(_tiles[type]);

    for (InventoryTabButton* button : _inventoryTabButtons) {
        if (button->TabType() == type) {
            button->OnSelected();
            _title->SetText(button->Title());
        } else {
            button->OnDeselected();
        }
    }
    const bool meadow =
        _staticData->MapsStaticData().MapTypeOf(GetEngine().GetScene().ActiveName()) == Logic::MapType::Meadow;
    // Only the height changes. Enemies, for example, get 1300 on a meadow map and 800 elsewhere.
    _itemsParent->SetSizeDelta(
        {_itemsParent->SizeDelta().x, meadow ? CurrentTab().heightOnMeadow : CurrentTab().height});
}

void InventoryTiles::ScrollToTop() {
    _scrollView->Stop();
    _scrollView->SetOffset(0);
}

void InventoryTiles::MarkAsTried(const std::string& id) {
    _indicators->RemoveInventoryObjectIndicator(_currentTab, id);
    // A machine may be listed among the vehicles as well.
    if (_currentTab == InventoryTabType::Vehicles)
        _indicators->RemoveInventoryObjectIndicator(InventoryTabType::Machinery, id);
}

InventoryItemUI* InventoryTiles::First() const {
    const SelectableItems& tiles = _tiles.at(_currentTab);
    return tiles.empty() ? nullptr : AsTile(tiles.front());
}

// Searches the current tab alone, so a caller after an item of another tab has to show that tab
// first.
InventoryItemUI* InventoryTiles::Find(const std::string& id) const {
    const SelectableItems& tiles = _tiles.at(_currentTab);
    const auto found = std::ranges::find(tiles, id, &SelectableItemUI::Id);
    return found == tiles.end() ? nullptr : AsTile(*found);
}

void InventoryTiles::Describe(engine::Fields& fields) {
    fields.Required("_itemsParent", _itemsParent);
    fields.Required("_scrollView", _scrollView);
    fields.Required("_title", _title);
    fields.Required("_inventoryTabButtons", _inventoryTabButtons);
}

void InventoryTiles::RebuildTab(const InventoryTab& tab) {
    // A reference into the map, so assigning the new tiles below replaces the stored list.
    SelectableItems& tiles = _tiles[tab.type];
    for (SelectableItemUI* old : tiles)
        old->Remove();
    tiles = _uiFactory->CreateInventoryItems(tab.type, _itemsParent->GetObject());

    for (std::size_t index = 0; index < tiles.size(); ++index) {
        // The handler captures this reference by value, so it does not depend on the list or the
        // index after the loop.
        const engine::Ref tile(AsTile(tiles[index]));
        if (auto* button = tile->GetObject().Get<engine::Button>())
            _tileClicks += button->OnClick.Subscribe([this, tile] { TileClicked.Raise(*tile); });
        else
            Helpers::LoggerHelper::LogError(" InventoryWindow",
                                            fmt::format(" InventoryItem({0}): Button component not found", index));
        AddBadgeIfNew(tab, *tile);
    }
}

void InventoryTiles::AddBadgeIfNew(const InventoryTab& tab, const InventoryItemUI& tile) {
    const std::string& id = tile.Id();
    // A badge needs both: the item is marked as new content, and its id is not yet in the
    // indicators' list.
    if (StaticData::InventoryStaticData::TryGetInventoryData(id, tab.Items(*_staticData))->IsNewContent &&
        !_indicators->IndicatorsData().HasInventoryObjectIdInTheList(id))
        _indicators->AddInventoryObjectIndicator(tab.type, id, _uiFactory->CreateIndicatorUI(tile.IndicatorRoot()));
}

void InventoryTiles::AddTabBadges() {
    // The last map may have offered new items that this one does not.
    _indicators->RemoveIdleInventoryIndicators();
    for (const InventoryTabButton* button : _inventoryTabButtons)
        if (!_indicators->Indicators(button->TabType()).empty())
            _indicators->AddInventoryTabIndicator(button->TabType(),
                                                  _uiFactory->CreateIndicatorUI(button->IndicatorRoot()));
    // The badge on the opening button sums up the tabs: it appears if at least one item indicator
    // is left.
    if (_indicators->HasObjectsInventoryIndicators())
        _indicators->AddInventoryButtonIndicator(_uiFactory->CreateIndicatorUI(*_buttonBadgeRoot));
}

} // namespace Code::UI
