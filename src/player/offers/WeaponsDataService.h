#pragma once

#include "frame/saves/SavedMapData.h"
#include "player/weapons/WeaponType.h"

namespace engine {
class Scene;
}

namespace Code::Services {
class IPersistentDataService;
class ISavePersistentObjectsService;
class IStaticDataService;
} // namespace Code::Services

namespace Code::Logic {

/// The weapons' ids, and which of them the player has watched an ad for in this map.
class IWeaponsDataService {
public:
    virtual ~IWeaponsDataService() = default;

    /// Always 0 in a map that was not started from its save.
    virtual int GetInventoryItemRvWatched(const std::string& id) = 0;
    virtual std::string GetWeaponIdByType(WeaponType type) const = 0;
    virtual WeaponType GetWeaponTypeById(const std::string& id) const = 0;
    /// The offered weapons without a watched ad, in the record that the last count was taken from.
    virtual std::vector<WeaponType> GetLockedWeapons() const = 0;
};

/// Reads the map's live record, or its file when a save has closed that.
class WeaponsDataService final : public IWeaponsDataService {
public:
    WeaponsDataService(const engine::Scene& scene, Services::IStaticDataService& staticDataService,
                       Services::IPersistentDataService& persistentDataService,
                       Services::ISavePersistentObjectsService& savePersistentObjectsService);

    int GetInventoryItemRvWatched(const std::string& id) override;
    std::string GetWeaponIdByType(WeaponType type) const override;
    WeaponType GetWeaponTypeById(const std::string& id) const override;
    std::vector<WeaponType> GetLockedWeapons() const override;

private:
    const engine::Scene& _scene;
    Services::IStaticDataService& _staticDataService;
    Services::IPersistentDataService& _persistentDataService;
    Services::ISavePersistentObjectsService& _savePersistentObjectsService;
    /// The record that the last count was taken from: the save service's, which goes on counting, or else this.
    const Data::SavedMapData& Record() const { return _liveRecord ? *_liveRecord : _storedRecord; }

    Data::SavedMapData _storedRecord;
    /// Null while the counts come from `_storedRecord`.
    const Data::SavedMapData* _liveRecord = nullptr;
};

} // namespace Code::Logic
