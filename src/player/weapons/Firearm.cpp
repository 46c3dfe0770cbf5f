/*
 * Turns a held trigger into timed shots: StartUse sets a flag, Update sees it and calls
 * HandleShooting, and the delay routine holds off the next Shoot, which derived classes supply.
 */
#include "player/weapons/Firearm.h"

#include "engine/audio/AudioSource.h"
#include "engine/render/effects/ParticleSystem.h"
#include "engine/scene/Fields.h"
#include "frame/startup/CoroutineRunner.h"

namespace Code::Logic {

void Firearm::HandleShooting() {
    if (_shootingDelayRoutine.IsRunning())
        return;
    Shoot();
    // Not on the weapon's own object, or putting it away would cut the delay short.
    _shootingDelayRoutine = CoroutineRunner().StartCoroutine(WaitShotDelay());
}

void Firearm::Describe(engine::Fields& fields) {
    BaseWeapon::Describe(fields);
    fields("_fireParticles", _fireParticles);
    fields.OrOwn("_shotSound", _shotSound);
    fields("ShotDelay", _shotDelay);
}

void Firearm::PlayOne(const EffectPool& pool) {
    // An inactive object marks an effect as free. If all are still playing, this shot goes without
    // one, so the pool's size limits how many can overlap.
    const auto idle = std::ranges::find_if(pool, [](const auto& effect) { return !effect->GetObject().ActiveSelf(); });
    if (idle == pool.end())
        return;
    (*idle)->GetObject().SetActive(true);
    (*idle)->Play();
}

void Firearm::PlayFireEffect() {
    PlayOne(_fireParticles);
    _shotSound->PlayOneShot(_shotSound->Clip());
}

void Firearm::Update() {
    if (_isUsed)
        HandleShooting();
}

engine::Routine Firearm::WaitShotDelay() {
    co_await engine::RealSeconds(_shotDelay);
}

void SingleShotGun::Describe(engine::Fields& fields) {
    Firearm::Describe(fields);
    fields("_bulletParticles", _bulletParticles);
}

void SingleShotGun::Shoot() {
    BaseWeapon::Shoot();
    PlayFireEffect();
    PlayOne(_bulletParticles);
    AnimateShot();
    // The owner may be null; the shot is then still seen and heard, but nobody is told to work out
    // a hit.
    if (ITargetShootingService* owner = TargetShootingService())
        owner->OnShot();
}

} // namespace Code::Logic
