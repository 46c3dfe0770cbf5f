#include "ui/badges/IndicatorsService.h"

#include "frame/saves/JSONDataService.h"
#include "ui/badges/IndicatorUI.h"

namespace Code::Services {

using UI::IndicatorUI;
using UI::InventoryTabType;

namespace {

void Remove(engine::Ref<IndicatorUI>& indicator) {
    if (IndicatorUI* removed = std::exchange(indicator, nullptr))
        removed->Remove();
}

/// False when no badge has that id.
bool RemoveFirst(std::vector<TileIndicator>& indicators, const std::string& id) {
    const auto found = std::ranges::find(indicators, id, &TileIndicator::Id);
    if (found == indicators.end())
        return false;
    Remove(found->IndicatorUI);
    indicators.erase(found);
    return true;
}

void KeepOne(engine::Ref<IndicatorUI>& kept, IndicatorUI& offered) {
    if (!kept)
        kept = offered;
    else if (kept != &offered)
        offered.Remove();
}

} // namespace

IndicatorsService::IndicatorsService(IPersistentDataService& persistentDataService)
    : _persistentDataService(persistentDataService),
      _indicatorsData(persistentDataService.LoadData<Data::IndicatorsData>(PersistentDataPath::IndicatorsDataPath)) {
    using enum InventoryTabType;
    for (const InventoryTabType tab : {Machinery, Enemies, Allies, Interior})
        _objectIndicators.try_emplace(tab);
}

const std::vector<TileIndicator>& IndicatorsService::Indicators(InventoryTabType inventoryTabType) const {
    static const std::vector<TileIndicator> none;
    const auto tab = _objectIndicators.find(inventoryTabType);
    return tab == _objectIndicators.end() ? none : tab->second;
}

void IndicatorsService::AddInventoryObjectIndicator(InventoryTabType inventoryTabType, std::string id,
                                                    IndicatorUI& objectIndicator) {
    if (const auto tab = _objectIndicators.find(inventoryTabType); tab != _objectIndicators.end())
        tab->second.push_back({std::move(id), objectIndicator});
}

void IndicatorsService::AddInventoryTabIndicator(InventoryTabType inventoryTabType, IndicatorUI& indicator) {
    KeepOne(_indicatorsInventoryTabs[inventoryTabType], indicator);
}

void IndicatorsService::AddInventoryButtonIndicator(IndicatorUI& indicator) {
    KeepOne(_inventoryButtonIndicatorUI, indicator);
}

void IndicatorsService::RemoveInventoryObjectIndicator(InventoryTabType inventoryTabType, const std::string& id) {
    const auto tab = _objectIndicators.find(inventoryTabType);
    if (tab != _objectIndicators.end() && RemoveFirst(tab->second, id))
        Remember(_indicatorsData.SpawnedObjectsIds, id);
    RemoveIdleInventoryIndicators();
}

void IndicatorsService::RemoveIdleInventoryIndicators() {
    for (const auto& [tab, indicators] : _objectIndicators) {
        if (indicators.empty()) {
            Remove(_indicatorsInventoryTabs[tab]);
            _indicatorsInventoryTabs.erase(tab);
        }
    }
    if (_indicatorsInventoryTabs.empty())
        Remove(_inventoryButtonIndicatorUI);
}

void IndicatorsService::CleanupInventoryIndicators() {
    for (auto& [tab, indicators] : _objectIndicators)
        indicators.clear();
}

bool IndicatorsService::HasObjectsInventoryIndicators() const {
    return std::ranges::any_of(_objectIndicators, [](const auto& tab) { return !tab.second.empty(); });
}

void IndicatorsService::AddMapIndicator(IndicatorUI& indicator, std::string mapId) {
    _mapIndicatorsUI.push_back({std::move(mapId), indicator});
}

void IndicatorsService::RemoveMapIndicator(const std::string& mapId) {
    while (RemoveFirst(_mapIndicatorsUI, mapId))
        if (!_indicatorsData.HasMapIdInTheList(mapId))
            Remember(_indicatorsData.MapsLoadedIds, mapId);
}

void IndicatorsService::Remember(std::vector<std::string>& ids, const std::string& id) {
    ids.push_back(id);
    _persistentDataService.SaveData(PersistentDataPath::IndicatorsDataPath, _indicatorsData);
}

} // namespace Code::Services
