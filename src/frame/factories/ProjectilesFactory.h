/*
 * Declares the maker of launcher rockets as an interface and one implementation, so that
 * WeaponsFactory can pass a launcher the interface without knowing the class behind it. The
 * implementation works with three services that it is given at construction: assets, static data
 * and effects.
 */
#pragma once

#include "engine/core/Math.h"
#include "player/weapons/WeaponType.h"

namespace Code::Logic {
class RocketProjectile;
}

namespace Code::Services {
class IStaticDataService;
}

namespace Code::Infrastructure {

class IAssetProvider;
class IFXFactory;

/// Makes what launchers fire.
class IProjectilesFactory {
public:
    virtual ~IProjectilesFactory() = default;

    /// Null for a weapon that has no projectile.
    virtual Logic::RocketProjectile* CreateRocketProjectile(Logic::WeaponType weaponType, engine::Vec3 position,
                                                            engine::Quat rotation) = 0;
};

/// Makes each rocket together with its explosion.
class ProjectilesFactory final : public IProjectilesFactory {
public:
    // Stores references and takes no ownership, so the three services have to outlive the factory.
    ProjectilesFactory(IAssetProvider& assets, Services::IStaticDataService& staticDataService, IFXFactory& fxFactory)
        : _assets(assets), _staticDataService(staticDataService), _fxFactory(fxFactory) {}

    Logic::RocketProjectile* CreateRocketProjectile(Logic::WeaponType weaponType, engine::Vec3 position,
                                                    engine::Quat rotation) override;

private:
    IAssetProvider& _assets;
    Services::IStaticDataService& _staticDataService;
    IFXFactory& _fxFactory;
};

} // namespace Code::Infrastructure
