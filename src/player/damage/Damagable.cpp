/*
 * Turns damage into a health change and then calls the subclass hook for a survived or a killing
 * hit. Reviving refills the health first, so listeners to `Revived` already find the owner alive,
 * and then starts a spell in which enemies may not target him.
 */
#include "player/damage/Damagable.h"

#include "engine/scene/Fields.h"
#include "frame/startup/CoroutineRunner.h"
#include "player/damage/Health.h"

namespace Code::Logic {

void Damagable::Initialize(Infrastructure::ICoroutineRunner& coroutineRunner) {
    _coroutineRunner = coroutineRunner;
}

bool Damagable::IsAlive() const {
    return _health->HasHealthPoints();
}

void Damagable::SetInvulnerableToEnemies() {
    // Without this, a revival 3 seconds after another would lose its protection after 1 second,
    // when the older routine ends, instead of 4.
    _coroutineRunner->StopCoroutine(_invulnerableToEnemiesRoutine);
    _invulnerableToEnemiesRoutine = _coroutineRunner->StartCoroutine(ProtectFromEnemies());
}

void Damagable::Revive() {
    _health->Restore();
    Revived.Raise();
    SetInvulnerableToEnemies();
}

void Damagable::TakeDirectionalDamage(engine::Vec3 direction, float damage) {
    if (!IsAlive())
        return;
    _health->Reduce(damage);
    if (IsAlive())
        OnSurvivedHit();
    else
        OnKillingHit(direction);
}

void Damagable::Describe(engine::Fields& fields) {
    fields.OrOwn("_health", _health);
}

// Real time, so that the protection also runs out behind an ad.
engine::Routine Damagable::ProtectFromEnemies() {
    _canTakeDamageFromEnemies = false;
    co_await engine::RealSeconds(InvulnerableToEnemiesTime);
    _canTakeDamageFromEnemies = true;
}

} // namespace Code::Logic
