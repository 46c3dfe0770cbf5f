/*
 * Builds a weapon in a fixed sequence: look up its template, instantiate it, initialise the
 * weapon, then give a rocket launcher the factory for its rockets. Lookup by type goes through the
 * id, while offer models have templates of their own.
 */
#include "frame/factories/WeaponsFactory.h"

#include "engine/scene/Object.h"
#include "frame/factories/AssetProvider.h"
#include "frame/staticdata/StaticDataService.h"
#include "player/weapons/RocketLauncher.h"

namespace Code::Infrastructure {

using Logic::BaseWeapon;

WeaponsFactory::WeaponsFactory(IAssetProvider& assets, Services::IStaticDataService& staticDataService,
                               IProjectilesFactory& projectilesFactory, ICoroutineRunner& coroutineRunner)
    : _assets(assets), _staticDataService(staticDataService), _projectilesFactory(projectilesFactory),
      _coroutineRunner(coroutineRunner) {}

BaseWeapon* WeaponsFactory::CreateWeapon(const std::string& id, Logic::ITargetShootingService& targetShootingService) {
    const engine::Template prefab = _staticDataService.GetWeaponPrefab(id);
    // Tested before anything is instantiated, so an id without a template leaves no object behind.
    if (!prefab)
        return nullptr;
    auto& weapon = _assets.Instantiate(prefab, engine::Vec3(0)).Require<BaseWeapon>();
    weapon.Initialize(id, &targetShootingService, _coroutineRunner);
    // The general set-up comes first, for every weapon; launchers alone get this second one.
    if (auto* launcher = dynamic_cast<Logic::RocketLauncher*>(&weapon))
        launcher->Initialize(_projectilesFactory);
    return &weapon;
}

BaseWeapon* WeaponsFactory::CreateWeapon(Logic::WeaponType type, Logic::ITargetShootingService& targetShootingService) {
    return CreateWeapon(std::string(_staticDataService.WeaponIdByType(type)), targetShootingService);
}

engine::Object* WeaponsFactory::CreateOfferWeapon(Logic::WeaponType type, engine::Vec3 position) {
    const engine::Template prefab = _staticDataService.GetWeaponOfferPrefab(type);
    return prefab ? &_assets.Instantiate(prefab, position) : nullptr;
}

} // namespace Code::Infrastructure
