/*
 * Holds the identity and services that weapons share, shows or hides a weapon through its object's
 * active state, and announces its first shot.
 */
#include "player/weapons/BaseWeapon.h"

#include "engine/scene/Fields.h"
#include "frame/startup/CoroutineRunner.h"

namespace Code::Logic {

void BaseWeapon::Initialize(std::string id, ITargetShootingService* targetShootingService,
                            Infrastructure::ICoroutineRunner& coroutineRunner) {
    _id = std::move(id);
    _targetShootingService = targetShootingService;
    _coroutineRunner = coroutineRunner;
}

void BaseWeapon::Hide() {
    GetObject().SetActive(false);
}

void BaseWeapon::Show() {
    GetObject().SetActive(true);
}

void BaseWeapon::Remove() {
    GetObject().Destroy();
}

void BaseWeapon::Describe(engine::Fields& fields) {
    fields("_weaponType", _weaponType);
    fields("_damage", _damage);
}

// The flag is never reset, so hiding and showing the weapon does not announce it again. An
// override must call this for the event to be raised.
void BaseWeapon::Shoot() {
    if (!std::exchange(_usedFirstTime, true))
        OnShot.Raise(_weaponType);
}

} // namespace Code::Logic
