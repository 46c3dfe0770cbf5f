#include "world/population/GameWorldService.h"

#include "actors/navigation/BakingNavMeshService.h"
#include "engine/core/Log.h"
#include "engine/scene/Engine.h"
#include "frame/saves/Converters.h"
#include "frame/saves/JSONDataService.h"
#include "world/buildings/Building.h"
#include "world/spawning/InventorySpawningService.h"

namespace Code::Services {

using engine::Vec3;
using Helpers::Vector3Converter;

void GameWorldService::Initialize() {
    if (_services.persistentData.LoadedData())
        Rebuild(_services.persistentData.LoadData<Data::SavedMapData>(
            PersistentDataPath::SavedMapDataPath(_services.engine.GetScene().ActiveName())));
}

// The buildings come first, so that the furniture finds the one it stands in.
void GameWorldService::Rebuild(const Data::SavedMapData& record) {
    IInventorySpawningService& spawning = _services.spawning;
    for (const auto& entry : record.BuildingsData.ObjectPersistentData)
        Restore(entry, [&](const auto&... item) {
            const Logic::Building* building = spawning.SpawnBuilding(item..., true);
            return building ? building->GameObject() : nullptr;
        });
    if (!spawning.PersistentBuildings().empty())
        _services.navMesh.BakeSurfaceAsync();

    for (const auto& entry : record.InteriorData.ObjectPersistentData)
        Restore(entry, [&](const auto&... item) { return spawning.SpawnInterior(item..., true); });
    for (const auto& entry : record.PlayerVehiclesData.ObjectPersistentData)
        Restore(entry, [&](const auto&... item) { return spawning.SpawnVehicle(item..., true); });
}

engine::Object* GameWorldService::Restore(const Data::ObjectPersistentData& entry, const Spawn& spawn) {
    const Vec3 position = Vector3Converter::GetVector3(entry.Position);
    const Vec3 angles = Vector3Converter::GetVector3(entry.Rotation);
    const bool hasPose = engine::IsFinite(position) && engine::IsFinite(angles);
    engine::Object* object = hasPose ? spawn(entry.Id, position, engine::Euler(angles)) : nullptr;
    if (object)
        object->Require<Logic::IPersistentObject>().SetLocalId(entry.LocalId);
    else
        engine::log::Warning("The saved object \"{}\" is left out: {}", entry.Id,
                             hasPose ? "there is no such item" : "its position or rotation is damaged");
    return object;
}

} // namespace Code::Services
