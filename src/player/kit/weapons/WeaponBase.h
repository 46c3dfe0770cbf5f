#pragma once

#include "engine/scene/Layers.h"
#include "player/kit/utils/GWKAudio.h"
#include "player/kit/weapons/FiringMode.h"

namespace Gunwright {

class Character;
class FirstPersonWeaponSway;
class PlayerCharacter;
class WeaponsManager;

/// A kit weapon of the character above it. A shot has three stages: the trigger, the effects and the delivery.
class WeaponBase : public engine::Component {
public:
    void StartShooting();
    /// The trigger was let go.
    void WeaponReset() { _singleShotReady |= _shotsNumber == 0; }
    /// False when it has only one.
    bool SwitchShootingMode();

    bool WeaponReady() const { return HasCome(_readyAt); }
    EFiringMode FiringMode() const { return _firingModes.at(_firingModeIndex); }
    /// Null for a weapon that is not held in front of the camera.
    FirstPersonWeaponSway* Sway() const { return _sway; }

    void Describe(engine::Fields& fields) override;

protected:
    void Awake() override;
    void OnEnable() override;

    virtual void FirstStageShooting();
    virtual void SecondStageShooting();
    virtual void FinalStageShooting();
    virtual bool CheckAmmo() const { return true; }
    virtual void MuzzleToCameraPoint();

    void BlockTrigger(float seconds) { _readyAt = Time().Now() + seconds; }
    /// The trigger must be let go before the next single shot or burst.
    void CancelBurst();
    void PlaySound(const Clip& clip);
    void UpdateHud() const;

    engine::LayerMask HitMask() const { return _hitMask; }
    engine::Object& Muzzle() const { return *_projectileOuter; }
    Character* Owner() const { return _owner; }
    /// Null when the owner is somebody else.
    PlayerCharacter* Player() const { return _player; }

private:
    bool HasCome(double time) const;
    WeaponsManager* Manager() const;
    engine::Routine DeliverAndRecover();

    engine::LayerMask _hitMask = engine::LayerMask::Of(0);
    std::vector<EFiringMode> _firingModes{EFiringMode::Automatic};
    /// Shots a minute.
    float _rateOfFire = 250;
    Clip _shotSFX;
    float _shotDelay = 0;
    float _minCameraShake = 0.05f;
    float _maxCameraShake = 0.15f;
    engine::Ref<engine::Object> _projectileOuter;

    engine::Ref<Character> _owner;
    engine::Ref<PlayerCharacter> _player;
    engine::Ref<engine::AudioSource> _audio;
    engine::Ref<FirstPersonWeaponSway> _sway;
    engine::Quat _nativeOuterRotation;
    engine::RoutineHandle _shot;
    double _readyAt = 0;
    std::size_t _firingModeIndex = 0;
    /// What is left of a burst.
    int _shotsNumber = 0;
    bool _singleShotReady = true;
};

} // namespace Gunwright
