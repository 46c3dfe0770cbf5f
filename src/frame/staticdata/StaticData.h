#pragma once

#include "engine/scene/Content.h"
#include "player/weapons/WeaponType.h"
#include "ui/windows/WindowId.h"
#include "world/maps/MapType.h"
#include "world/quests/QuestId.h"

namespace engine {
class Fields;
struct Sprite;
} // namespace engine

// The authored catalogues under "StaticData/". A lookup gives the first match, or null.
namespace Code::StaticData {

/// One item of the inventory.
struct InventoryData {
    std::string ID;
    engine::Template Prefab;
    /// A picture of the prefab, unless the content names another.
    engine::Asset<engine::Sprite> Icon;
    /// Rewarded ads to watch before it can be used.
    int RewardedCost = 0;
    bool UsedOnCertainMaps = false;
    std::vector<Logic::MapType> Maps;
    bool IsNewContent = false;

    bool IsOfferedOn(Logic::MapType map) const;
    void Describe(engine::Fields& fields);
};

/// The items of every inventory tab.
struct InventoryStaticData {
    std::vector<InventoryData> CharactersDatas;
    std::vector<InventoryData> EnemiesDatas;
    std::vector<InventoryData> AlliesDatas;
    std::vector<InventoryData> VehicleDatas;
    std::vector<InventoryData> MachineryDatas;
    std::vector<InventoryData> BuildingDatas;
    std::vector<InventoryData> InteriorDatas;
    std::vector<InventoryData> WeaponDatas;

    const InventoryData* TryGetCharacterData(std::string_view id) const;
    const InventoryData* TryGetEnemyData(std::string_view id) const;
    const InventoryData* TryGetAllyData(std::string_view id) const;
    /// Among the vehicles, then among the machines.
    const InventoryData* TryGetVehicleData(std::string_view id) const;
    const InventoryData* TryGetBuildingData(std::string_view id) const;
    const InventoryData* TryGetInteriorData(std::string_view id) const;
    const InventoryData* TryGetWeaponData(std::string_view id) const;
    static const InventoryData* TryGetInventoryData(std::string_view id, const std::vector<InventoryData>& fromDatas);

    void Describe(engine::Fields& fields);
};

/// One map, as the menu shows it.
struct MapData {
    std::string MapName;
    std::string SceneName;
    std::string Description;
    Logic::MapType MapType = Logic::MapType::None;
    engine::Asset<engine::Sprite> Preview;
    engine::Asset<engine::Sprite> Preview2;
    bool IsNew = false;

    const std::string& ID() const { return MapName; }
    void Describe(engine::Fields& fields);
};

/// The maps, in the menu's order.
struct MapsStaticData {
    std::vector<MapData> MapDatas;

    const MapData* GetMapData(std::string_view id) const;
    const MapData* GetMapData(Logic::MapType type) const;
    const MapData* GetMapDataBySceneName(std::string_view scene) const;
    /// `None` for a scene that is no map.
    Logic::MapType MapTypeOf(std::string_view scene) const;

    void Describe(engine::Fields& fields);
};

/// A building for a residential plot.
struct BuildingData {
    std::string ID;
    engine::Template Prefab;
    /// A picture of the prefab, unless the content names another.
    engine::Asset<engine::Sprite> Icon;

    void Describe(engine::Fields& fields);
};

/// The buildings for residential plots.
struct BuildingsStaticData {
    std::vector<BuildingData> BuildingDatas;

    void Describe(engine::Fields& fields);
};

/// One level of a quest.
struct QuestChainData {
    int Level = 0;
    float Requirement = 0;
    float MoneyReward = 0;

    void Describe(engine::Fields& fields);
};

/// One quest with all its levels.
struct CommonQuestStaticData {
    std::string IdText;
    Logic::QuestId Id = Logic::QuestId::None;
    std::string Description;
    engine::Asset<engine::Sprite> Icon;
    std::vector<QuestChainData> QuestChains;

    void Describe(engine::Fields& fields);
};

/// The quests, in the window's order.
struct QuestsStaticData {
    std::vector<CommonQuestStaticData> CommonQuestsData;

    const CommonQuestStaticData* GetCommonQuestData(Logic::QuestId questId) const;

    void Describe(engine::Fields& fields);
};

/// A weapon that an offer spot can show, with the model it shows.
struct WeaponData {
    std::string Id;
    Logic::WeaponType WeaponType = Logic::WeaponType::None;
    engine::Template Prefab;

    void Describe(engine::Fields& fields);
};

/// The weapons of the offer spots.
struct WeaponsOfferData {
    std::vector<WeaponData> WeaponDatas;

    void Describe(engine::Fields& fields);
};

/// What a weapon fires.
struct ProjectileData {
    Logic::WeaponType WeaponType = Logic::WeaponType::None;
    engine::Template Prefab;

    void Describe(engine::Fields& fields);
};

/// The projectiles of the weapons that have any.
struct ProjectilesData {
    std::vector<ProjectileData> PrefabDatas;

    void Describe(engine::Fields& fields);
};

/// Where a residential plot lies.
struct PlotSpawnerStaticData {
    std::string Id;
    engine::Vec3 Position;
    engine::Quat Rotation;

    void Describe(engine::Fields& fields);
};

/// The town's residential plots.
struct FallowmereStaticData {
    std::vector<PlotSpawnerStaticData> PlotSpawnData;

    void Describe(engine::Fields& fields);
};

/// The template of one side window.
struct WindowConfig {
    UI::WindowId WindowId = UI::WindowId::None;
    engine::Template Template;

    void Describe(engine::Fields& fields);
};

/// The templates of the side windows.
struct WindowStaticData {
    std::vector<WindowConfig> Configs;

    void Describe(engine::Fields& fields);
};

} // namespace Code::StaticData
