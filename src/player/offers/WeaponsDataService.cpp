/*
 * Tells which weapons have had their ads watched in the active map. GetInventoryItemRvWatched
 * selects the record, live or loaded from the map's file, and GetLockedWeapons reads whichever was
 * selected last, so a count has to be asked for before the list reflects the save.
 */
#include "player/offers/WeaponsDataService.h"

#include "engine/scene/Scene.h"
#include "frame/helpers/FindBy.h"
#include "frame/saves/JSONDataService.h"
#include "frame/saves/SavePersistentObjectsService.h"
#include "frame/staticdata/StaticDataService.h"

namespace Code::Logic {

using namespace Services;

WeaponsDataService::WeaponsDataService(const engine::Scene& scene, IStaticDataService& staticDataService,
                                       IPersistentDataService& persistentDataService,
                                       ISavePersistentObjectsService& savePersistentObjectsService)
    : _scene(scene), _staticDataService(staticDataService), _persistentDataService(persistentDataService),
      _savePersistentObjectsService(savePersistentObjectsService) {}

int WeaponsDataService::GetInventoryItemRvWatched(const std::string& id) {
    _liveRecord = _savePersistentObjectsService.SavedMapData();
    if (!_liveRecord)
        _storedRecord = _persistentDataService.LoadData<Data::SavedMapData>(
            PersistentDataPath::SavedMapDataPath(_scene.ActiveName()));
    // An id without an entry counts as 0, and so does any id while LoadedData is false.
    const auto* watched =
        Helpers::FindBy(Record().InventoryRewardsData.WatchedRvData, &Data::WatchedRvInventoryItem::Id, id);
    return watched && _persistentDataService.LoadedData() ? watched->Count : 0;
}

std::string WeaponsDataService::GetWeaponIdByType(WeaponType type) const {
    return IStaticDataService::WeaponIdByType(type);
}

WeaponType WeaponsDataService::GetWeaponTypeById(const std::string& id) const {
    return IStaticDataService::WeaponTypeById(id);
}

// Starts from the offered types and strikes out those with a nonzero count, so one watched ad is
// enough whatever the weapon costs. With A, B and C offered, A at 1 and B at 0, the result is B
// and C. A watched id whose type is not in the list changes nothing.
std::vector<WeaponType> WeaponsDataService::GetLockedWeapons() const {
    std::vector<WeaponType> locked = _staticDataService.WeaponTypes();
    for (const Data::WatchedRvInventoryItem& watched : Record().InventoryRewardsData.WatchedRvData) {
        const auto found = std::ranges::find(locked, GetWeaponTypeById(watched.Id));
        if (watched.Count != 0 && found != locked.end())
            locked.erase(found);
    }
    return locked;
}

} // namespace Code::Logic
