#pragma once

#include "frame/staticdata/StaticData.h"

#include <map>

namespace Code::Services {

/// The authored catalogues. Its template and icon lookups give the last match, or an empty value.
class IStaticDataService {
public:
    virtual ~IStaticDataService() = default;

    virtual const StaticData::FallowmereStaticData& FallowmereData() const = 0;
    virtual const StaticData::BuildingsStaticData& BuildingsStaticData() const = 0;
    /// Writable because the inventory cuts the list of characters to what it shows.
    virtual StaticData::InventoryStaticData& InventoryStaticData() = 0;
    virtual const StaticData::MapsStaticData& MapsStaticData() const = 0;
    virtual const StaticData::WeaponsOfferData& WeaponsOfferData() const = 0;
    virtual const std::vector<StaticData::InventoryData>& WeaponsDataWithoutGGun() const = 0;
    virtual const StaticData::QuestsStaticData& QuestsStaticData() const = 0;
    /// Of the weapon offers, in their order.
    virtual const std::vector<Logic::WeaponType>& WeaponTypes() const = 0;

    /// Reads the window templates.
    virtual void Load() = 0;
    /// Null when there is none.
    virtual const StaticData::WindowConfig* ForWindow(UI::WindowId id) const = 0;

    virtual engine::Template GetBuildingPrefab(std::string_view id) const = 0;
    virtual engine::Asset<engine::Sprite> GetBuildingIcon(std::string_view id) const = 0;
    virtual engine::Template GetWeaponPrefab(std::string_view id) const = 0;
    virtual engine::Template GetWeaponPrefab(Logic::WeaponType type) const = 0;
    virtual engine::Template GetWeaponOfferPrefab(Logic::WeaponType type) const = 0;
    virtual engine::Template GetProjectilePrefab(Logic::WeaponType weaponType) const = 0;

    /// "None" for a value that is no weapon.
    static std::string WeaponIdByType(Logic::WeaponType type);
    /// `None` for a text that is no weapon's id.
    static Logic::WeaponType WeaponTypeById(std::string_view id);
};

/// Serves the catalogues that the composition root hands it.
class StaticDataService final : public IStaticDataService {
public:
    /// The data assets that the composition root's template names.
    struct Assets {
        StaticData::FallowmereStaticData fallowmere;
        StaticData::BuildingsStaticData buildings;
        StaticData::InventoryStaticData inventory;
        StaticData::MapsStaticData maps;
        StaticData::ProjectilesData projectiles;
        StaticData::WeaponsOfferData weaponsOffer;
        StaticData::QuestsStaticData quests;
    };

    StaticDataService(engine::Content& content, Assets assets);

    const StaticData::FallowmereStaticData& FallowmereData() const override { return _assets.fallowmere; }
    const StaticData::BuildingsStaticData& BuildingsStaticData() const override { return _assets.buildings; }
    StaticData::InventoryStaticData& InventoryStaticData() override { return _assets.inventory; }
    const StaticData::MapsStaticData& MapsStaticData() const override { return _assets.maps; }
    const StaticData::ProjectilesData& ProjectilesData() const { return _assets.projectiles; }
    const StaticData::WeaponsOfferData& WeaponsOfferData() const override { return _assets.weaponsOffer; }
    const std::vector<StaticData::InventoryData>& WeaponsDataWithoutGGun() const override {
        return _weaponsWithoutGGun;
    }
    const StaticData::QuestsStaticData& QuestsStaticData() const override { return _assets.quests; }
    const std::vector<Logic::WeaponType>& WeaponTypes() const override { return _weaponTypes; }

    void Load() override;
    const StaticData::WindowConfig* ForWindow(UI::WindowId id) const override;

    engine::Template GetBuildingPrefab(std::string_view id) const override;
    engine::Asset<engine::Sprite> GetBuildingIcon(std::string_view id) const override;
    engine::Template GetWeaponPrefab(std::string_view id) const override;
    engine::Template GetWeaponPrefab(Logic::WeaponType type) const override;
    engine::Template GetWeaponOfferPrefab(Logic::WeaponType type) const override;
    engine::Template GetProjectilePrefab(Logic::WeaponType weaponType) const override;

private:
    engine::Content& _content;
    Assets _assets;
    std::vector<Logic::WeaponType> _weaponTypes;
    std::vector<StaticData::InventoryData> _weaponsWithoutGGun;
    std::map<UI::WindowId, StaticData::WindowConfig> _windowConfigs;
};

} // namespace Code::Services
