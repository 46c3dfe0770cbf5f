#include "ui/UIFactory.h"

#include "engine/scene/Engine.h"
#include "frame/factories/AssetPath.h"
#include "frame/factories/AssetProvider.h"
#include "frame/helpers/FindBy.h"
#include "frame/saves/JSONDataService.h"
#include "frame/saves/SavedMapData.h"
#include "frame/staticdata/StaticDataService.h"
#include "ui/badges/IndicatorUI.h"
#include "ui/hud/Crosshair.h"
#include "ui/hud/HealthBarUI.h"
#include "ui/inventory/InventoryItemUI.h"
#include "ui/inventory/InventoryTabs.h"
#include "ui/inventory/InventoryWindow.h"
#include "ui/menu/MapItemUI.h"
#include "ui/popups/AdTimerPopup.h"
#include "ui/quests/QuestInfoUI.h"
#include "ui/quests/QuestsWindow.h"
#include "world/rewards/FlyingRewardEffect.h"

namespace Code::UI {

using Infrastructure::AssetPath;
using Services::PersistentDataPath;

UIFactory::UIFactory(Infrastructure::IAssetProvider& assets, Services::IStaticDataService& staticData,
                     LSideWindowsUIRoot& rSideWindowsUIRoot, Services::IPersistentDataService& persistentDataService)
    : _assets(assets), _staticData(staticData), _rSideWindowsUIRoot(rSideWindowsUIRoot.GetObject()),
      _persistentDataService(persistentDataService) {}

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

template <class Window>
Window* UIFactory::CreateWindow(WindowId id) {
    const StaticData::WindowConfig* config = _staticData.ForWindow(id);
    return config ? _assets.Instantiate(config->Template, *_rSideWindowsUIRoot).Get<Window>() : nullptr;
}

InventoryWindow* UIFactory::CreateInventoryWindow() {
    return CreateWindow<InventoryWindow>(WindowId::Inventory);
}

QuestsWindow* UIFactory::CreateQuestsWindow() {
    return CreateWindow<QuestsWindow>(WindowId::Quests);
}

std::vector<engine::Ref<QuestInfoUI>> UIFactory::CreateQuestsInfoItems(engine::Object& parent) {
    std::vector<engine::Ref<QuestInfoUI>> rows;
    for (const StaticData::CommonQuestStaticData& quest : _staticData.QuestsStaticData().CommonQuestsData) {
        auto& row = _assets.Instantiate(AssetPath::QuestItemUIPath, parent).Require<QuestInfoUI>();
        row.Initialize(quest.Id, quest.Icon, quest.Description);
        rows.emplace_back(row);
    }
    return rows;
}

FlyingRewardEffect& UIFactory::CreateFlyingMoneyEffect(engine::Object& parent) {
    return _assets.Instantiate(AssetPath::FlyingMoneyEffectPath, parent).Require<FlyingRewardEffect>();
}

SelectableItems UIFactory::CreateInventoryItems(InventoryTabType tab, engine::Object& parent) {
    constexpr std::size_t MostCharacters = 6;
    if (auto& characters = _staticData.InventoryStaticData().CharactersDatas; characters.size() > MostCharacters)
        characters.resize(MostCharacters);

    const std::string& scene = parent.GetEngine().GetScene().ActiveName();
    const Logic::MapType map = _staticData.MapsStaticData().MapTypeOf(scene);
    const auto save =
        _persistentDataService.LoadedData()
            ? _persistentDataService.LoadData<Data::SavedMapData>(PersistentDataPath::SavedMapDataPath(scene))
            : Data::SavedMapData();
    SelectableItems items;
    for (const StaticData::InventoryData& data : InventoryTab::Of(tab).Items(_staticData)) {
        if (!data.IsOfferedOn(map))
            continue;
        const auto* watched =
            Helpers::FindBy(save.InventoryRewardsData.WatchedRvData, &Data::WatchedRvInventoryItem::Id, data.ID);
        auto& item = _assets.Instantiate(AssetPath::InventoryItemUIPath, parent).Require<InventoryItemUI>();
        item.Initialize(data.ID, data.Icon, data.RewardedCost, watched ? watched->Count : 0);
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
