#pragma once

#include "ui/elements/SelectorUI.h"
#include "ui/inventory/InventoryTabs.h"

#include <map>

namespace engine {
class Rect;
class ScrollView;
class Text;
} // namespace engine

namespace Code::Services {
class IIndicatorsService;
}

namespace Code::UI {

class InventoryItemUI;
class InventoryTabButton;
class IUIFactory;

/// The inventory's tabs and their tiles: which are shown, which one is selected, and which carry a "new" badge.
class InventoryTiles final : public engine::Component {
public:
    engine::Event<InventoryTabType> TabClicked;
    engine::Event<InventoryItemUI&> TileClicked;

    /// `buttonBadgeRoot` is the place for a badge on the button that opens the inventory.
    void Construct(Services::IStaticDataService& staticData, IUIFactory& uiFactory,
                   Services::IIndicatorsService& indicators, engine::Object& buttonBadgeRoot);
    /// Makes the tiles of the active map, and shows the characters.
    void Rebuild();
    /// With no tile selected.
    void ShowTab(InventoryTabType type);
    void ScrollToTop();
    void Select(const std::string& id) { _selector.Select(id); }
    /// Takes the badge off an item of the current tab for good.
    void MarkAsTried(const std::string& id);

    const InventoryTab& CurrentTab() const { return InventoryTab::Of(_currentTab); }
    /// Among the tiles of the current tab; null when there is none.
    InventoryItemUI* First() const;
    InventoryItemUI* Find(const std::string& id) const;

    void Describe(engine::Fields& fields) override;

private:
    void RebuildTab(const InventoryTab& tab);
    void AddBadgeIfNew(const InventoryTab& tab, const InventoryItemUI& tile);
    void AddTabBadges();

    engine::Ref<engine::Rect> _itemsParent;
    engine::Ref<engine::ScrollView> _scrollView;
    engine::Ref<engine::Text> _title;
    std::vector<engine::Ref<InventoryTabButton>> _inventoryTabButtons;

    Services::IStaticDataService* _staticData = nullptr;
    IUIFactory* _uiFactory = nullptr;
    Services::IIndicatorsService* _indicators = nullptr;
    engine::Ref<engine::Object> _buttonBadgeRoot;

    InventoryTabType _currentTab = InventoryTabType::Characters;
    std::map<InventoryTabType, SelectableItems> _tiles;
    SelectorUI _selector{_tiles[_currentTab]};
    engine::Subscriptions _tileClicks;
};

} // namespace Code::UI
