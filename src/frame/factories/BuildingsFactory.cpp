/*
 * Looks up a building's template by id and makes an object from it at the given pose.
 */
#include "frame/factories/BuildingsFactory.h"

#include "frame/factories/AssetProvider.h"
#include "frame/staticdata/StaticDataService.h"

namespace Code::Infrastructure {

engine::Object* BuildingsFactory::CreateBuilding(std::string_view id, engine::Vec3 at, engine::Quat rotation) {
    const engine::Template prefab = _staticDataService.GetBuildingPrefab(id);
    // The template is tested first because Instantiate returns a reference and can't answer with
    // null.
    return prefab ? &_assets.Instantiate(prefab, at, rotation) : nullptr;
}

} // namespace Code::Infrastructure
