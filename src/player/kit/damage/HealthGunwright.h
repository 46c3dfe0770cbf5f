#pragma once

#include "engine/scene/Content.h"
#include "player/kit/damage/DamageHandler.h"
#include "player/kit/utils/EventHandler.h"

namespace Gunwright {

/// The kit's whole-number health, which leaves debris and drops behind at death.
class HealthGunwright : public DamageHandler, public ISpawnListener {
public:
    GWKEvent OnDamage;
    GWKEvent OnDead;

    int CurrentHealth() const { return _currentHealth; }
    int MaxHealth() const { return _maxHealth; }
    int HealthInPercent() const;
    bool IsFull() const { return _currentHealth >= _maxHealth; }
    bool IsAlive() const override { return _currentHealth > 0; }

    void TakeDamage(const DamageInfo& info) override;
    /// Back to the health it started with.
    void OnRespawn() override { _currentHealth = _nativeHealth; }
    /// These two are false when they changed nothing.
    bool IncrementHealth(int amount);
    virtual bool DecrementHealth(int damage);
    /// Also kills the immortal.
    void Kill();

    void Describe(engine::Fields& fields) override;

protected:
    void Start() override { _nativeHealth = _currentHealth; }
    virtual void OnDie();

private:
    /// What it leaves behind. A copy of this may outlive the body.
    struct Remains {
        std::vector<engine::Template> deathObjects;
        std::vector<engine::Template> deathDrops;
        bool dropOnlyOnePickup = false;

        void Spawn(engine::Engine& engine, engine::Vec3 bodyPosition, engine::Vec3 bodySize, Character* killer) const;
    };

    bool _immortal = false;
    int _maxHealth = 100;
    int _currentHealth = 75;
    int _nativeHealth = 0;
    float _spawnObjectsDelay = 0;
    float _destroyBodyDelay = 0;
    Remains _remains;
};

/// A hit zone, which passes its damage on to the health above it.
class DamagePoint final : public DamageHandler {
public:
    bool IsAlive() const override { return HasHealth() && _health->IsAlive(); }
    bool IsPlayer() const override { return HasHealth() && _health->IsPlayer(); }
    bool IsNPC() const override { return HasHealth() && _health->IsNPC(); }
    void TakeDamage(const DamageInfo& info) override;

    void Describe(engine::Fields& fields) override;

private:
    void Start() override { _health = GetObject().GetInParents<HealthGunwright>(); }
    /// Logs an error when it has none.
    bool HasHealth() const;

    float _damageModifier = 1;
    engine::Ref<HealthGunwright> _health;
};

} // namespace Gunwright
