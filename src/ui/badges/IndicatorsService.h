#pragma once

#include "engine/core/Ref.h"
#include "frame/saves/ProgressData.h"
#include "ui/inventory/InventoryTabType.h"

#include <map>

namespace Code::UI {
class IndicatorUI;
}

namespace Code::Services {

class IPersistentDataService;

/// The badge on the tile of an inventory item or a map.
struct TileIndicator {
    std::string Id;
    engine::Ref<UI::IndicatorUI> IndicatorUI;
};

/// Takes the "new" badges off items and maps once they have been tried, and remembers that for good.
class IIndicatorsService {
public:
    virtual ~IIndicatorsService() = default;

    virtual const Data::IndicatorsData& IndicatorsData() const = 0;
    /// The item badges of a tab. Only machinery, enemies, allies and interior have any.
    virtual const std::vector<TileIndicator>& Indicators(UI::InventoryTabType inventoryTabType) const = 0;

    virtual void AddInventoryObjectIndicator(UI::InventoryTabType inventoryTabType, std::string id,
                                             UI::IndicatorUI& objectIndicator) = 0;
    /// Where there is a badge already, these two keep that one and remove the new one.
    virtual void AddInventoryTabIndicator(UI::InventoryTabType inventoryTabType, UI::IndicatorUI& indicator) = 0;
    virtual void AddInventoryButtonIndicator(UI::IndicatorUI& indicator) = 0;
    /// The tab's badge goes with its last item's, and the inventory button's with the last tab's.
    virtual void RemoveInventoryObjectIndicator(UI::InventoryTabType inventoryTabType, const std::string& id) = 0;
    /// Removes the badge of each tab that has no item badges, and the inventory button's with the last of them.
    virtual void RemoveIdleInventoryIndicators() = 0;
    /// Forgets the item badges, ahead of a rebuild of the tiles.
    virtual void CleanupInventoryIndicators() = 0;
    virtual bool HasObjectsInventoryIndicators() const = 0;

    virtual void AddMapIndicator(UI::IndicatorUI& indicator, std::string mapId) = 0;
    virtual void RemoveMapIndicator(const std::string& mapId) = 0;
    /// Forgets the map badges as the menu goes.
    virtual void CleunupMapIndicators() = 0;
};

/// Keeps the badges that the screens have made, and the record of those that are gone.
class IndicatorsService final : public IIndicatorsService {
public:
    explicit IndicatorsService(IPersistentDataService& persistentDataService);

    const Data::IndicatorsData& IndicatorsData() const override { return _indicatorsData; }
    const std::vector<TileIndicator>& Indicators(UI::InventoryTabType inventoryTabType) const override;

    void AddInventoryObjectIndicator(UI::InventoryTabType inventoryTabType, std::string id,
                                     UI::IndicatorUI& objectIndicator) override;
    void AddInventoryTabIndicator(UI::InventoryTabType inventoryTabType, UI::IndicatorUI& indicator) override;
    void AddInventoryButtonIndicator(UI::IndicatorUI& indicator) override;
    void RemoveInventoryObjectIndicator(UI::InventoryTabType inventoryTabType, const std::string& id) override;
    void RemoveIdleInventoryIndicators() override;
    void CleanupInventoryIndicators() override;
    bool HasObjectsInventoryIndicators() const override;

    void AddMapIndicator(UI::IndicatorUI& indicator, std::string mapId) override;
    void RemoveMapIndicator(const std::string& mapId) override;
    void CleunupMapIndicators() override { _mapIndicatorsUI.clear(); }

private:
    void Remember(std::vector<std::string>& ids, const std::string& id);

    IPersistentDataService& _persistentDataService;
    Data::IndicatorsData _indicatorsData;
    /// Has a list for each tab whose badges are tracked, and for no other.
    std::map<UI::InventoryTabType, std::vector<TileIndicator>> _objectIndicators;
    std::map<UI::InventoryTabType, engine::Ref<UI::IndicatorUI>> _indicatorsInventoryTabs;
    engine::Ref<UI::IndicatorUI> _inventoryButtonIndicatorUI;
    std::vector<TileIndicator> _mapIndicatorsUI;
};

} // namespace Code::Services
