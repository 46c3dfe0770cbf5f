/*
 * Holds the catalogues it is given and answers lookups by id, weapon type or window. The
 * constructor derives two weapon lists from them once, while the window templates come from the
 * content in `Load`, which has to run before `ForWindow` can find anything. Weapons are known by
 * text in the inventory and by type elsewhere, and the two static converters lead from one to the
 * other.
 */
#include "frame/staticdata/StaticDataService.h"

#include "engine/scene/Fields.h"
#include "frame/helpers/FindBy.h"

namespace Code::Services {

using Logic::WeaponType;

namespace {

constexpr std::string_view StaticDataWindowPath = "StaticData/UI/WindowStaticData";
/// The one id that is not its type's name.
constexpr std::string_view Ak74Id = "AK-74";

// Searches from the back, so a later entry overrides an earlier one with the same key, unlike the
// first-match lookups of the catalogues. It returns a copy, and a default entry when nothing
// matches, so callers can take a member without a null check.
template <class Entry, class Key, class Value>
Entry LastOrEmpty(const std::vector<Entry>& list, Key Entry::*key, const Value& value) {
    const Entry* found = Helpers::FindBy(list | std::views::reverse, key, value);
    return found ? *found : Entry();
}

} // namespace

std::string IStaticDataService::WeaponIdByType(WeaponType type) {
    const std::string_view id = type == WeaponType::AK_74 ? Ak74Id : engine::EnumName(type);
    return std::string(id.empty() ? engine::EnumName(WeaponType::None) : id);
}

// Converting back and comparing settles every case. "AK-74" ends up as `AK_74`, whose id is the
// same text, so it is accepted. "AK_74" gives the same type but not the same text, so it becomes
// `None`, as does a text that names no weapon and falls back to `AK_74`.
WeaponType IStaticDataService::WeaponTypeById(std::string_view id) {
    const WeaponType type = engine::ParseEnum<WeaponType>(id).value_or(WeaponType::AK_74);
    return WeaponIdByType(type) == id ? type : WeaponType::None;
}

StaticDataService::StaticDataService(engine::Content& content, Assets assets)
    : _content(content), _assets(std::move(assets)) {
    // Reads `_assets`, as the parameter has been moved from. Both lists are copies made here, so
    // later changes through `InventoryStaticData()` do not reach them.
    for (const StaticData::WeaponData& offer : _assets.weaponsOffer.WeaponDatas)
        if (offer.WeaponType != WeaponType::None)
            _weaponTypes.push_back(offer.WeaponType);
    // A weapon with an unknown id converts to `None` and therefore stays in the list.
    for (const StaticData::InventoryData& weapon : _assets.inventory.WeaponDatas)
        if (WeaponTypeById(weapon.ID) != WeaponType::GravityGun)
            _weaponsWithoutGGun.push_back(weapon);
}

void StaticDataService::Load() {
    const auto windows = _content.Load<StaticData::WindowStaticData>(StaticDataWindowPath);
    // Of several configs for one window, the last is kept.
    for (const StaticData::WindowConfig& config : windows->Configs)
        _windowConfigs[config.WindowId] = config;
}

const StaticData::WindowConfig* StaticDataService::ForWindow(UI::WindowId id) const {
    const auto found = _windowConfigs.find(id);
    return found == _windowConfigs.end() ? nullptr : &found->second;
}

engine::Template StaticDataService::GetBuildingPrefab(std::string_view id) const {
    return LastOrEmpty(_assets.buildings.BuildingDatas, &StaticData::BuildingData::ID, id).Prefab;
}

engine::Asset<engine::Sprite> StaticDataService::GetBuildingIcon(std::string_view id) const {
    return LastOrEmpty(_assets.buildings.BuildingDatas, &StaticData::BuildingData::ID, id).Icon;
}

engine::Template StaticDataService::GetWeaponPrefab(std::string_view id) const {
    return LastOrEmpty(_assets.inventory.WeaponDatas, &StaticData::InventoryData::ID, id).Prefab;
}

engine::Template StaticDataService::GetWeaponPrefab(WeaponType type) const {
    return GetWeaponPrefab(WeaponIdByType(type));
}

engine::Template StaticDataService::GetWeaponOfferPrefab(WeaponType type) const {
    return LastOrEmpty(_assets.weaponsOffer.WeaponDatas, &StaticData::WeaponData::WeaponType, type).Prefab;
}

engine::Template StaticDataService::GetProjectilePrefab(WeaponType weaponType) const {
    return LastOrEmpty(_assets.projectiles.PrefabDatas, &StaticData::ProjectileData::WeaponType, weaponType).Prefab;
}

} // namespace Code::Services
