#pragma once

#include "engine/scene/Component.h"

namespace Code::Infrastructure {
class ICoroutineRunner;
}

namespace Code::Logic {

class Health;

/// Takes the damage meant for a person or a vehicle. A subclass says what being hurt and dying mean for its owner.
class Damagable : public engine::Component {
public:
    static constexpr float InvulnerableToEnemiesTime = 4;

    /// Raised once, by the killing hit.
    static inline engine::Event<Damagable&> Died;
    engine::Event<> Revived;

    /// Only a receiver that is ever revived needs the runner.
    void Initialize(Infrastructure::ICoroutineRunner& coroutineRunner);

    Health& GetHealth() const { return *_health; }
    bool IsAlive() const;
    /// Whether enemies may choose the owner as a target. Damage that arrives anyway is taken.
    bool CanTakeDamageFromEnemies() const { return _canTakeDamageFromEnemies; }
    void SetCanTakeDirectDamage(bool value) { _canTakeDamageFromEnemies = value; }
    void SetInvulnerableToEnemies();

    void Revive();
    void TakeDamage(float damage) { TakeDirectionalDamage({}, damage); }
    /// `direction` has length 1 and points away from the attacker. The dead take no damage.
    void TakeDirectionalDamage(engine::Vec3 direction, float damage);

    void Describe(engine::Fields& fields) override;

protected:
    /// Makes the owner a possible target. Vehicles have a start of their own, and never are one.
    void Start() override { _canTakeDamageFromEnemies = true; }
    void OnDie() { Died.Raise(*this); }

private:
    /// After a hit that left some health.
    virtual void OnSurvivedHit() {}
    /// After the hit that took the last of it. Must call `OnDie`.
    virtual void OnKillingHit(engine::Vec3 direction) = 0;

    engine::Routine ProtectFromEnemies();

    engine::Ref<Health> _health;
    engine::Ref<Infrastructure::ICoroutineRunner> _coroutineRunner;
    engine::RoutineHandle _invulnerableToEnemiesRoutine;
    bool _canTakeDamageFromEnemies = false;
};

} // namespace Code::Logic
