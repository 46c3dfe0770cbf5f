/*
 * Ties the members of each catalogue type to their names in the content, and answers the lookups
 * over the filled lists. A catalogue's `Describe` hands over its list, and the entry type has a
 * `Describe` of its own for the members of one entry. Some of them go on to check or complete what
 * was read, so those steps have to follow the `fields` calls they depend on. The lookups share
 * `FindBy` and differ in the list they search and the member they compare.
 */
#include "frame/staticdata/StaticData.h"

#include "engine/render/Sprite.h"
#include "engine/scene/Fields.h"
#include "frame/helpers/FindBy.h"

namespace Code::StaticData {

using Helpers::FindBy;

namespace {

// Shared by inventory items and plot buildings, so a change to these names or to the icon rule
// reaches both.
void DescribeItem(engine::Fields& fields, std::string& id, engine::Template& prefab,
                  engine::Asset<engine::Sprite>& icon) {
    fields.Required("ID", id);
    fields("Prefab", prefab);
    fields("Icon", icon);
    // Runs after both fields are read, since it needs to know whether the content named an icon.
    // An item with neither icon nor prefab keeps a null icon.
    if (!icon && prefab)
        icon = std::make_shared<engine::Sprite>(engine::Sprite{.source = prefab});
}

/// A tab's list stands in a file of its own, or in place.
void DescribeTab(engine::Fields& fields, std::string_view name, std::vector<InventoryData>& items) {
    engine::Asset<std::vector<InventoryData>> list;
    fields(name, list);
    // The list is copied, so cutting a tab down later leaves the loaded asset whole. When no list
    // was read, the tab keeps what it had.
    if (list)
        items = *list;
}

} // namespace

// `Maps` counts only while `UsedOnCertainMaps` is set. With the flag off, an item that lists one
// map is still offered on all of them; with the flag on and an empty list, it is offered on none.
bool InventoryData::IsOfferedOn(Logic::MapType map) const {
    return !UsedOnCertainMaps || std::ranges::count(Maps, map) > 0;
}

void InventoryData::Describe(engine::Fields& fields) {
    DescribeItem(fields, ID, Prefab, Icon);
    fields("RewardedCost", RewardedCost);
    fields("UsedOnCertainMaps", UsedOnCertainMaps);
    fields("Maps", Maps);
    fields("IsNewContent", IsNewContent);
}

const InventoryData* InventoryStaticData::TryGetCharacterData(std::string_view id) const {
    return TryGetInventoryData(id, CharactersDatas);
}

const InventoryData* InventoryStaticData::TryGetEnemyData(std::string_view id) const {
    return TryGetInventoryData(id, EnemiesDatas);
}

const InventoryData* InventoryStaticData::TryGetAllyData(std::string_view id) const {
    return TryGetInventoryData(id, AlliesDatas);
}

// An id that stands in both lists gives the vehicle, because the machinery is searched only after
// the vehicles had no match.
const InventoryData* InventoryStaticData::TryGetVehicleData(std::string_view id) const {
    const InventoryData* vehicle = TryGetInventoryData(id, VehicleDatas);
    return vehicle ? vehicle : TryGetInventoryData(id, MachineryDatas);
}

const InventoryData* InventoryStaticData::TryGetBuildingData(std::string_view id) const {
    return TryGetInventoryData(id, BuildingDatas);
}

const InventoryData* InventoryStaticData::TryGetInteriorData(std::string_view id) const {
    return TryGetInventoryData(id, InteriorDatas);
}

const InventoryData* InventoryStaticData::TryGetWeaponData(std::string_view id) const {
    return TryGetInventoryData(id, WeaponDatas);
}

// Ids are unique only as far as the content keeps them so: of two items with one id, the later is
// never found here. The result belongs to the list, so callers must not hold it across a change to
// that list.
const InventoryData* InventoryStaticData::TryGetInventoryData(std::string_view id,
                                                              const std::vector<InventoryData>& fromDatas) {
    return FindBy(fromDatas, &InventoryData::ID, id);
}

void InventoryStaticData::Describe(engine::Fields& fields) {
    DescribeTab(fields, "CharactersDatas", CharactersDatas);
    DescribeTab(fields, "EnemiesDatas", EnemiesDatas);
    DescribeTab(fields, "AlliesDatas", AlliesDatas);
    DescribeTab(fields, "VehicleDatas", VehicleDatas);
    DescribeTab(fields, "MachineryDatas", MachineryDatas);
    DescribeTab(fields, "BuildingDatas", BuildingDatas);
    DescribeTab(fields, "InteriorDatas", InteriorDatas);
    DescribeTab(fields, "WeaponDatas", WeaponDatas);
}

// The three required fields are the ones that the lookups of `MapsStaticData` compare.
void MapData::Describe(engine::Fields& fields) {
    fields.Required("MapName", MapName);
    fields.Required("SceneName", SceneName);
    fields("Description", Description);
    fields.Required("MapType", MapType);
    fields("Preview", Preview);
    fields("Preview2", Preview2);
    fields("IsNew", IsNew);
}

const MapData* MapsStaticData::GetMapData(std::string_view id) const {
    return FindBy(MapDatas, &MapData::MapName, id);
}

// Several maps may share a type, and then the one that stands first in the list stands for it.
const MapData* MapsStaticData::GetMapData(Logic::MapType type) const {
    return FindBy(MapDatas, &MapData::MapType, type);
}

const MapData* MapsStaticData::GetMapDataBySceneName(std::string_view scene) const {
    return FindBy(MapDatas, &MapData::SceneName, scene);
}

// Turns the null of a failed lookup into `None`, so callers can compare the result without a check
// of their own.
Logic::MapType MapsStaticData::MapTypeOf(std::string_view scene) const {
    const MapData* map = GetMapDataBySceneName(scene);
    return map ? map->MapType : Logic::MapType::None;
}

void MapsStaticData::Describe(engine::Fields& fields) {
    fields("MapDatas", MapDatas);
    if (MapDatas.empty())
        fields.Fail("there must be at least one map");
}

void BuildingData::Describe(engine::Fields& fields) {
    DescribeItem(fields, ID, Prefab, Icon);
}

void BuildingsStaticData::Describe(engine::Fields& fields) {
    fields("BuildingDatas", BuildingDatas);
}

void QuestChainData::Describe(engine::Fields& fields) {
    fields("Level", Level);
    fields("Requirement", Requirement);
    fields("MoneyReward", MoneyReward);
    // The bound is inclusive: 1 passes, while 0.5 and the default of 0 fail.
    if (Requirement < 1)
        fields.Fail("the requirement must be at least 1");
}

// `GetCommonQuestData` compares `Id`, not `IdText`, which is why only `Id` is required.
void CommonQuestStaticData::Describe(engine::Fields& fields) {
    fields("IdText", IdText);
    fields.Required("Id", Id);
    fields("Description", Description);
    fields("Icon", Icon);
    fields("QuestChains", QuestChains);
    // Code that has a quest from loaded content can count on at least one entry in `QuestChains`.
    if (QuestChains.empty())
        fields.Fail("a quest needs a level");
}

const CommonQuestStaticData* QuestsStaticData::GetCommonQuestData(Logic::QuestId questId) const {
    return FindBy(CommonQuestsData, &CommonQuestStaticData::Id, questId);
}

void QuestsStaticData::Describe(engine::Fields& fields) {
    fields("CommonQuestsData", CommonQuestsData);
}

// The offer lookup in `StaticDataService` goes by `WeaponType`, so the type is required while the
// text id is optional.
void WeaponData::Describe(engine::Fields& fields) {
    fields("Id", Id);
    fields.Required("WeaponType", WeaponType);
    fields("Prefab", Prefab);
}

void WeaponsOfferData::Describe(engine::Fields& fields) {
    fields("WeaponDatas", WeaponDatas);
}

void ProjectileData::Describe(engine::Fields& fields) {
    fields.Required("WeaponType", WeaponType);
    fields.Required("Prefab", Prefab);
}

void ProjectilesData::Describe(engine::Fields& fields) {
    fields("PrefabDatas", PrefabDatas);
}

void PlotSpawnerStaticData::Describe(engine::Fields& fields) {
    fields.Required("Id", Id);
    fields("Position", Position);
    fields("Rotation", Rotation);
}

void FallowmereStaticData::Describe(engine::Fields& fields) {
    fields("PlotSpawnData", PlotSpawnData);
}

// `StaticDataService::Load` files each config under its `WindowId`, so two configs with one id do
// not both survive there.
void WindowConfig::Describe(engine::Fields& fields) {
    fields.Required("WindowId", WindowId);
    fields.Required("Template", Template);
}

void WindowStaticData::Describe(engine::Fields& fields) {
    fields("Configs", Configs);
}

} // namespace Code::StaticData
