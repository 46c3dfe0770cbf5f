/*
 * Makes a rocket from the template that the static data holds for a weapon type, and supplies its
 * explosion effect.
 */
#include "frame/factories/ProjectilesFactory.h"

#include "engine/scene/Object.h"
#include "frame/factories/AssetProvider.h"
#include "frame/factories/FXFactory.h"
#include "frame/staticdata/StaticDataService.h"
#include "player/weapons/RocketProjectile.h"

namespace Code::Infrastructure {

Logic::RocketProjectile* ProjectilesFactory::CreateRocketProjectile(Logic::WeaponType weaponType, engine::Vec3 position,
                                                                    engine::Quat rotation) {
    const engine::Template prefab = _staticDataService.GetProjectilePrefab(weaponType);
    // A weapon type without a projectile template ends here, before any object or effect is made.
    if (!prefab)
        return nullptr;
    auto& rocket = _assets.Instantiate(prefab, position, rotation).Require<Logic::RocketProjectile>();
    // Done before the rocket is returned, so callers receive it already initialised.
    rocket.Initialize(_fxFactory.CreateExplosionBigVehicleFX(position, rotation));
    return &rocket;
}

} // namespace Code::Infrastructure
