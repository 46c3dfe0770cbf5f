/*
 * Takes a weapon from the pull of the trigger to the moment it can fire again. StartShooting
 * checks that the weapon is ready, the first stage decides whether this pull counts, the second
 * plays the effects, aims the muzzle and starts DeliverAndRecover. That routine calls the final
 * stage, blocks the trigger through _readyAt, and afterwards goes back to the second stage for
 * what is left of a burst.
 */
#include "player/kit/weapons/WeaponBase.h"

#include "engine/core/Log.h"
#include "engine/scene/Fields.h"
#include "player/character/PlayerCharacter.h"
#include "player/kit/camera/FirstPersonCamera.h"
#include "player/kit/weapons/FirstPersonWeaponSway.h"
#include "player/kit/weapons/WeaponsManager.h"

namespace Gunwright {

void WeaponBase::StartShooting() {
    if (!WeaponReady() || (_sway && _sway->OutOfWall()))
        return;
    if (_projectileOuter)
        FirstStageShooting();
    else
        engine::log::Error("Projectile Outer is not setup in: {}", GetObject().Name());
}

bool WeaponBase::SwitchShootingMode() {
    if (_firingModes.size() < 2)
        return false;
    _firingModeIndex = (_firingModeIndex + 1) % _firingModes.size();
    UpdateHud();
    return true;
}

void WeaponBase::Describe(engine::Fields& fields) {
    fields("hitMask", _hitMask);
    fields("firingModes", _firingModes);
    fields("rateOfFire", _rateOfFire);
    fields("shotSFX", _shotSFX);
    fields("shotDelay", _shotDelay);
    fields("minCameraShake", _minCameraShake);
    fields("maxCameraShake", _maxCameraShake);
    fields("projectileOuter", _projectileOuter);
    fields.OrOwn("m_Audio", _audio);
    if (_firingModes.empty() || _rateOfFire <= 0)
        fields.Fail("a weapon needs a firing mode and a rate of fire");
}

void WeaponBase::Awake() {
    _owner = GetObject().GetInParents<Character>();
    _player = dynamic_cast<PlayerCharacter*>(_owner.Get());
    _sway = GetObject().GetInChildren<FirstPersonWeaponSway>();
    if (_projectileOuter)
        _nativeOuterRotation = _projectileOuter->LocalRotation();
    GWKAudio::SetupForSFX(*_audio);
}

void WeaponBase::OnEnable() {
    // If the weapon was switched off during a shot delay, _readyAt may still be infinite, and the
    // weapon would stay blocked.
    _readyAt = 0;
    _shotsNumber = 0;
}

void WeaponBase::FirstStageShooting() {
    if (FiringMode() != EFiringMode::Automatic) {
        if (!std::exchange(_singleShotReady, false))
            return;
        // The first shot follows below, so this counts the rest: 0 for Single, 2 for Triple.
        _shotsNumber = static_cast<int>(FiringMode()) - 1;
    }
    SecondStageShooting();
}

void WeaponBase::SecondStageShooting() {
    PlaySound(_shotSFX);
    if (_sway)
        _sway->PlayFireAnimation();
    MuzzleToCameraPoint();
    _shot.Stop();
    _shot = StartRoutine(DeliverAndRecover());
}

void WeaponBase::FinalStageShooting() {
    // Overrides that deliver along the muzzle must do so before they call this.
    Muzzle().SetLocalRotation(_nativeOuterRotation);
    if (_player && _player->GetCamera())
        _player->GetCamera()->ShakeOneShot(Random().Range(_minCameraShake, _maxCameraShake));
}

void WeaponBase::MuzzleToCameraPoint() {
    if (_player && _player->GetCamera())
        Muzzle().LookAt(_player->GetCamera()->AimPoint());
    else
        Muzzle().SetLocalRotation(_nativeOuterRotation);
}

void WeaponBase::CancelBurst() {
    _singleShotReady = false;
    _shotsNumber = 0;
}

void WeaponBase::PlaySound(const Clip& clip) {
    GWKAudio::PlayOneShot(*_audio, clip);
}

void WeaponBase::UpdateHud() const {
    if (WeaponsManager* manager = Manager())
        manager->UpdateHud();
}

// With some slack, so that six frames of a sixtieth make a tenth of a second.
bool WeaponBase::HasCome(double time) const {
    constexpr double Slack = 1e-4;
    return Time().Now() + Slack >= time;
}

WeaponsManager* WeaponBase::Manager() const {
    return _player ? _player->GetWeaponsManager() : nullptr;
}

engine::Routine WeaponBase::DeliverAndRecover() {
    constexpr float SecondsPerMinute = 60;
    if (_shotDelay > 0 && FiringMode() == EFiringMode::Single) {
        // The time of recovery is not known until the shot is delivered, so the trigger is blocked
        // without an end for now.
        BlockTrigger(engine::Infinity);
        co_await engine::Seconds(_shotDelay);
    }
    FinalStageShooting();
    // At 250 shots a minute this is 60 / 250 = 0.24 seconds.
    BlockTrigger(SecondsPerMinute / _rateOfFire);
    const double recoveredAt = _readyAt;
    do
        co_await engine::NextFrame();
    while (!HasCome(recoveredAt));

    if (!_player)
        co_return;
    // Running empty ends a burst early. The count must go to zero, because WeaponReset does not
    // arm the next single shot while some of it is left.
    if (!CheckAmmo()) {
        _shotsNumber = 0;
        if (WeaponsManager* manager = Manager())
            manager->SwitchEmptyWeapon();
    } else if (_shotsNumber > 0) {
        --_shotsNumber;
        SecondStageShooting();
    }
}

} // namespace Gunwright
