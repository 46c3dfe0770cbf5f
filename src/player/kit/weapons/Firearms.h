#pragma once

#include "player/kit/weapons/WeaponBase.h"

namespace engine {
class ParticleSystem;
}

namespace Gunwright {

class AmmoBackpack;

/// A weapon that fires projectiles from a magazine for each type of ammunition. Only the player's run empty.
class Firearms final : public WeaponBase {
public:
    /// Its sway rewrites this in every frame.
    float Dispersion = 50;

    const std::string& AmmoType() const { return Slot().ammoType; }
    int CurrentAmmo() const { return Slot().currentAmmo; }
    /// No more than fits.
    void SetCurrentAmmo(int count) { _projectiles.at(_projectileIndex).currentAmmo = std::min(count, _maxAmmo); }
    bool IsEmpty() const { return CurrentAmmo() <= 0; }
    bool HasReserve() const;
    bool IsReloading() const { return _reloading.IsRunning(); }

    void StartReloading();
    /// False when it has only one.
    bool SwitchAmmotype();

    void Describe(engine::Fields& fields) override;

private:
    struct ProjectileSlot {
        std::string ammoType;
        int currentAmmo = 15;
        engine::Template projectile;
        engine::Template shell;

        void Describe(engine::Fields& fields);
    };

    void OnEnable() override;
    void FirstStageShooting() override;
    void SecondStageShooting() override;
    void FinalStageShooting() override;
    bool CheckAmmo() const override { return !IsEmpty(); }
    void MuzzleToCameraPoint() override;

    const ProjectileSlot& Slot() const { return _projectiles.at(_projectileIndex); }
    AmmoBackpack* Backpack() const;
    void OnSpawnProjectile();
    void OnSpawnShell();
    engine::Routine Flash();
    engine::Routine Reload();

    int _maxAmmo = 32;
    bool _autoReload = true;
    float _addDamage = 0;
    float _addSpeed = 0;
    int _projectilesPerShot = 1;
    Clip _emptySFX;
    Clip _reloadSFX;
    float _shelloutForce = 25;
    engine::Ref<engine::Object> _shellOuter;
    engine::Ref<engine::ParticleSystem> _muzzleFlash;
    /// A glow that shows for as long as the flash does.
    engine::Ref<engine::Object> _shotLight;
    std::vector<ProjectileSlot> _projectiles{1};
    std::size_t _projectileIndex = 0;
    engine::RoutineHandle _flashing;
    engine::RoutineHandle _reloading;
};

} // namespace Gunwright
