/*
 * Adds magazines, reserves, projectiles and shells to the shooting stages of `WeaponBase`. The
 * first stage decides whether to fire, reload or click, the second spends a round and starts the
 * flash, and the final one spawns the projectiles and the shell. Rounds are spent only for a
 * player; without one, the weapon fires with no check of its magazine. Reloading is a coroutine
 * that takes rounds from the backpack after its animation.
 */
#include "player/kit/weapons/Firearms.h"

#include "engine/core/Log.h"
#include "engine/render/effects/ParticleSystem.h"
#include "engine/scene/Fields.h"
#include "player/character/PlayerCharacter.h"
#include "player/kit/projectiles/Ballistics.h"
#include "player/kit/projectiles/Projectile.h"
#include "player/kit/projectiles/Shell.h"
#include "player/kit/utils/ComponentExtensions.h"
#include "player/kit/utils/LevelCache.h"
#include "player/kit/weapons/AmmoBackpack.h"
#include "player/kit/weapons/FirstPersonWeaponSway.h"

namespace Gunwright {

namespace {

// The copy goes under the cache and not under the weapon, so it does not move along with the
// muzzle.
engine::Object& SpawnAt(const engine::Template& source, const engine::Object& point) {
    return LevelCache::MoveToCache(ComponentExtensions::SpawnCopy(source, point));
}

} // namespace

bool Firearms::HasReserve() const {
    return Backpack() && !Backpack()->IsEmpty(AmmoType());
}

// `Reload` needs a backpack, and `HasReserve` is false without one, so reloads must start here.
void Firearms::StartReloading() {
    if (!IsReloading() && CurrentAmmo() < _maxAmmo && HasReserve())
        _reloading = StartRoutine(Reload());
}

bool Firearms::SwitchAmmotype() {
    if (_projectiles.size() < 2)
        return false;
    // Wraps round: with three slots, index 2 goes back to 0.
    _projectileIndex = (_projectileIndex + 1) % _projectiles.size();
    UpdateHud();
    return true;
}

void Firearms::Describe(engine::Fields& fields) {
    WeaponBase::Describe(fields);
    fields("maxAmmo", _maxAmmo);
    fields("autoReload", _autoReload);
    fields("addDamage", _addDamage);
    fields("addSpeed", _addSpeed);
    fields("dispersion", Dispersion);
    fields("projectilesPerShot", _projectilesPerShot);
    fields("emptySFX", _emptySFX);
    fields("reloadSFX", _reloadSFX);
    fields("shelloutForce", _shelloutForce);
    fields("shellOuter", _shellOuter);
    fields("muzzleFlash", _muzzleFlash);
    fields("shotLight", _shotLight);
    fields("projectiles", _projectiles);
    // Firing takes a slot without testing that there is one, so an empty list is refused here.
    if (_projectiles.empty())
        fields.Fail("a firearm needs a projectile slot");
}

void Firearms::ProjectileSlot::Describe(engine::Fields& fields) {
    fields("ammoType", ammoType);
    fields("currentAmmo", currentAmmo);
    fields("projectile", projectile);
    fields("shell", shell);
}

void Firearms::OnEnable() {
    WeaponBase::OnEnable();
    if (_shotLight)
        _shotLight->SetActive(false);
}

void Firearms::FirstStageShooting() {
    constexpr float EmptyClickSeconds = 0.75f;
    if (!Player()) {
        SecondStageShooting();
    } else if (!IsEmpty()) {
        if (!IsReloading())
            WeaponBase::FirstStageShooting();
    } else if (_autoReload && HasReserve()) {
        StartReloading();
    } else {
        PlaySound(_emptySFX);
        BlockTrigger(EmptyClickSeconds);
    }
}

void Firearms::SecondStageShooting() {
    if (Player()) {
        SetCurrentAmmo(CurrentAmmo() - 1);
        UpdateHud();
    }
    if (_muzzleFlash) {
        // An older flash left running would switch the light off in the middle of the new one.
        _flashing.Stop();
        _flashing = StartRoutine(Flash());
    }
    WeaponBase::SecondStageShooting();
}

void Firearms::FinalStageShooting() {
    OnSpawnProjectile();
    OnSpawnShell();
    WeaponBase::FinalStageShooting();
    if (IsEmpty() && _autoReload)
        StartReloading();
}

void Firearms::MuzzleToCameraPoint() {
    WeaponBase::MuzzleToCameraPoint();
    Muzzle().SetRotation(Ballistics::Disperse(Muzzle().Rotation(), Dispersion, Random()));
}

AmmoBackpack* Firearms::Backpack() const {
    return Player() ? Player()->GetAmmoBackpack() : nullptr;
}

void Firearms::OnSpawnProjectile() {
    if (!Slot().projectile) {
        engine::log::Error("Projectile is not setup in: {}", GetObject().Name());
        return;
    }
    for (int count = 0; count < _projectilesPerShot; ++count) {
        // Turns the muzzle anew for each further projectile, or all of one shot would leave at the
        // same angle. Eight projectiles need seven calls, as the first uses the rotation the
        // muzzle already has.
        if (count > 0)
            MuzzleToCameraPoint();
        EventHandler::Send(SpawnAt(Slot().projectile, Muzzle()), &IProjectile::OnSpawn, HitMask(), Owner(), _addDamage,
                           _addSpeed);
    }
}

void Firearms::OnSpawnShell() {
    constexpr float LeastForce = 0.75f, MostForce = 1.25f, ForcePerSpeed = 45;
    if (!Slot().shell)
        return;
    if (!_shellOuter) {
        engine::log::Error("Shell Outer is not setup! Error in: {}", GetObject().Name());
        return;
    }
    // A `_shelloutForce` of 90 gives 90 / 45 = 2, which the random factor spreads to between 1.5
    // and 2.5.
    const float speed = Random().Range(LeastForce, MostForce) * _shelloutForce / ForcePerSpeed;
    EventHandler::Send(SpawnAt(Slot().shell, *_shellOuter), &IShell::OnSpawn, _shellOuter->Forward() * speed);
}

engine::Routine Firearms::Flash() {
    _muzzleFlash->Stop();
    _muzzleFlash->Play();
    if (!_shotLight)
        co_return;
    _shotLight->SetActive(true);
    co_await engine::Seconds(_muzzleFlash->LongestLife());
    _shotLight->SetActive(false);
}

engine::Routine Firearms::Reload() {
    CancelBurst();
    // Without a sway there is nothing to wait for, and the rounds arrive at once.
    if (Sway())
        co_await Sway()->Settle();
    PlaySound(_reloadSFX);
    if (Sway()) {
        Sway()->PlayReloadAnimation();
        co_await Sway()->Settle();
    }

    // Rounds are worked out only after the waits, so a reload stopped earlier takes nothing from
    // the reserve. With 12 of 30 loaded and 10 in reserve, 18 are wanted and 10 are moved, which
    // leaves 22 and 0. An infinite backpack fills the magazine and keeps its count.
    AmmoBackpack& backpack = *engine::Ref(Backpack());
    int rounds = _maxAmmo - CurrentAmmo();
    if (!backpack.InfiniteAmmo()) {
        const int reserve = backpack.GetCurrentAmmo(AmmoType());
        rounds = std::min(rounds, reserve);
        backpack.SetCurrentAmmo(AmmoType(), reserve - rounds);
    }
    SetCurrentAmmo(CurrentAmmo() + rounds);
    UpdateHud();
}

} // namespace Gunwright
