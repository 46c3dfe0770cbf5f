#pragma once

#include "player/weapons/BaseWeapon.h"

namespace engine {
class AudioSource;
class ParticleSystem;
} // namespace engine

namespace Code::Logic {

/// A weapon that fires once per "ShotDelay" for as long as its trigger is held.
class Firearm : public BaseWeapon {
public:
    void StartUse() final { _isUsed = true; }
    void FinishUse() final { _isUsed = false; }
    /// Fires unless the delay is running.
    void HandleShooting();

    void Describe(engine::Fields& fields) override;

protected:
    /// Effects that deactivate themselves when they have finished, and can then be played again.
    using EffectPool = std::vector<engine::Ref<engine::ParticleSystem>>;

    static void PlayOne(const EffectPool& pool);
    /// The muzzle flash and the sound.
    void PlayFireEffect();

private:
    void Update() final;
    engine::Routine WaitShotDelay();

    EffectPool _fireParticles;
    engine::Ref<engine::AudioSource> _shotSound;
    /// Seconds of real time.
    float _shotDelay = 0.5f;
    engine::RoutineHandle _shootingDelayRoutine;
    bool _isUsed = false;
};

/// A gun whose owner works out what each shot hits.
class SingleShotGun final : public Firearm {
public:
    void Describe(engine::Fields& fields) override;

private:
    void Shoot() override;

    EffectPool _bulletParticles;
};

} // namespace Code::Logic
