/*
 * Fires rockets from its muzzles in turn towards the point under the crosshair, with the trigger
 * and the delay between shots taken from Firearm.
 */
#include "player/weapons/RocketLauncher.h"

#include "engine/scene/Fields.h"
#include "frame/factories/ProjectilesFactory.h"
#include "player/weapons/CrosshairCast.h"
#include "player/weapons/RocketProjectile.h"

namespace Code::Logic {

void RocketLauncher::Describe(engine::Fields& fields) {
    Firearm::Describe(fields);
    fields.Required("_projectilePoints", _projectilePoints);
    fields("launchSpeed", _launchSpeed);
    // Shoot indexes this list and divides by its size, so it relies on at least one entry.
    if (_projectilePoints.empty())
        fields.Fail("a launcher needs a muzzle");
}

void RocketLauncher::Shoot() {
    const engine::Vec3 muzzle = _projectilePoints[_currentProjectileIndex]->Position();
    if (auto* rocket = _projectilesFactory->CreateRocketProjectile(WeaponType::Bazooka, muzzle, GetObject().Rotation()))
        rocket->Launch(engine::Normalized(GetWorldTargetPosition() - GetObject().Position()) * _launchSpeed);
    // With two muzzles the index runs 0, 1, 0, and it advances even when the factory gave no
    // rocket.
    _currentProjectileIndex = (_currentProjectileIndex + 1) % _projectilePoints.size();
    PlayFireEffect();
    AnimateShot();
}

engine::Vec3 RocketLauncher::GetWorldTargetPosition() const {
    constexpr float Range = 500, OpenSkyDistance = 100;
    const auto hit = CrosshairCast(GetEngine(), Range);
    // When nothing is hit, a point 100 along the crosshair's ray still gives the rocket a
    // direction.
    return hit ? hit->point : Helpers::ScreenCenterRay(GetEngine()).At(OpenSkyDistance);
}

} // namespace Code::Logic
