/*
 * Separates what callers need, a ready weapon or a display model, from the services that making it
 * takes. The CreateWeapon overloads take a targeting service with each call, while assets, static
 * data, projectiles and coroutines are fixed when the factory is constructed. An offer model takes
 * a position instead and comes back as a plain object, not as a weapon.
 */
#pragma once

#include "engine/core/Math.h"
#include "player/weapons/WeaponType.h"

#include <string>

namespace engine {
class Object;
}

namespace Code::Logic {
class BaseWeapon;
class ITargetShootingService;
} // namespace Code::Logic

namespace Code::Services {
class IStaticDataService;
}

namespace Code::Infrastructure {

class IAssetProvider;
class ICoroutineRunner;
class IProjectilesFactory;

/// Makes weapons, and the models that offer spots show. Each answers null when the data has no template for it.
class IWeaponsFactory {
public:
    virtual ~IWeaponsFactory() = default;

    virtual Logic::BaseWeapon* CreateWeapon(const std::string& id,
                                            Logic::ITargetShootingService& targetShootingService) = 0;
    virtual Logic::BaseWeapon* CreateWeapon(Logic::WeaponType type,
                                            Logic::ITargetShootingService& targetShootingService) = 0;
    virtual engine::Object* CreateOfferWeapon(Logic::WeaponType type, engine::Vec3 position) = 0;
};

/// Takes the templates from the static data.
class WeaponsFactory final : public IWeaponsFactory {
public:
    // All four arguments are kept by reference, so they have to outlive the factory.
    WeaponsFactory(IAssetProvider& assets, Services::IStaticDataService& staticDataService,
                   IProjectilesFactory& projectilesFactory, ICoroutineRunner& coroutineRunner);

    Logic::BaseWeapon* CreateWeapon(const std::string& id,
                                    Logic::ITargetShootingService& targetShootingService) override;
    // Turns the type into its id and then does the same as the overload above.
    Logic::BaseWeapon* CreateWeapon(Logic::WeaponType type,
                                    Logic::ITargetShootingService& targetShootingService) override;
    engine::Object* CreateOfferWeapon(Logic::WeaponType type, engine::Vec3 position) override;

private:
    IAssetProvider& _assets;
    Services::IStaticDataService& _staticDataService;
    // Passed on to rocket launchers alone.
    IProjectilesFactory& _projectilesFactory;
    ICoroutineRunner& _coroutineRunner;
};

} // namespace Code::Infrastructure
