#include "ui/UIFactory.h"

#include "frame/factories/AssetPath.h"
#include "frame/factories/AssetProvider.h"
#include "frame/saves/JSONDataService.h"
#include "frame/saves/SavedMapData.h"
#include "frame/staticdata/StaticDataService.h"
#include "ui/badges/IndicatorUI.h"
#include "ui/hud/Crosshair.h"
#include "ui/hud/HealthBarUI.h"
#include "ui/menu/MapItemUI.h"
#include "ui/popups/AdTimerPopup.h"

namespace Code::UI {

using Infrastructure::AssetPath;
using Services::PersistentDataPath;

UIFactory::UIFactory(Infrastructure::IAssetProvider& assets, Services::IStaticDataService& staticData,
                     Services::IPersistentDataService& persistentDataService)
    : _assets(assets), _staticData(staticData), _persistentDataService(persistentDataService) {}

SelectableItems UIFactory::CreateMenuMapItems(engine::Object& parent) {
    SelectableItems items;
    for (const StaticData::MapData& map : _staticData.MapsStaticData().MapDatas) {
        auto& item = _assets.Instantiate(AssetPath::MenuMapItemUIPath, parent).Require<MapItemUI>();
        item.Initialize(map.MapType, map.ID(), map.MapName, map.Preview);
        items.push_back(item);
    }
    return items;
}

SelectableItems UIFactory::CreateMenuSaveItems(engine::Object& parent) {
    SelectableItems items;
    for (const StaticData::MapData& map : _staticData.MapsStaticData().MapDatas) {
        const auto save =
            _persistentDataService.LoadData<Data::SavedMapData>(PersistentDataPath::SavedMapDataPath(map.SceneName));
        if (!save.Saved)
            continue;
        auto& item = _assets.Instantiate(AssetPath::MenuSaveItemUIPath, parent).Require<SaveItemUI>();
        item.Initialize(map.MapType, map.ID(), map.MapName, save.Date, map.Preview);
        items.push_back(item);
    }
    return items;
}

IHealthBarUI& UIFactory::CreateHealthBar(Logic::Health& health, engine::Object& parent) {
    auto& bar = _assets.Instantiate(AssetPath::HealthBarPlayerPath, parent).Require<IHealthBarUI>();
    bar.Initialize(health);
    return bar;
}

ICrosshair& UIFactory::CreateCrosshair() {
    return _assets.Instantiate(AssetPath::CrosshairPath).Require<ICrosshair>();
}

IndicatorUI& UIFactory::CreateIndicatorUI(engine::Object& parent) {
    return _assets.Instantiate(AssetPath::IndicatorUIPath, parent).Require<IndicatorUI>();
}

IAdTimerPopup& UIFactory::CreateAdTimerPopup(engine::Object& parent) {
    return _assets.Instantiate(AssetPath::AdTimerPopupPath, parent).Require<IAdTimerPopup>();
}

} // namespace Code::UI
