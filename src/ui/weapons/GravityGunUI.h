#pragma once

#include "engine/scene/Component.h"
#include "player/gravitygun/GGunModeService.h"
#include "ui/weapons/HeldWeapon.h"
#include "world/maps/MapCleanupService.h"

namespace Code::Logic {
class IPlayerCamera;
class IPlayerDeathService;
class IWeaponModeService;
} // namespace Code::Logic

namespace Code::UI {

class ButtonExtended;
class ICrosshair;
class IInventory;
class ISideWindowService;

/// Switches the player's gravity gun on and off.
class IGravityGunUI : public Services::ICleanable {
public:
    virtual Logic::IGGunModeService& GGunModeService() const = 0;
    virtual void SetPlayer(Gunwright::PlayerCharacter& player) = 0;
    virtual void SetPlayerCamera(Logic::IPlayerCamera& camera) = 0;
    /// Lets go of what it holds.
    virtual void DisableGGun() = 0;
    /// When it is on already, only its kind changes.
    virtual void EnableGGun(Logic::GravityGunType type) = 0;
};

/// Has the button that is held to grab, and owns and ticks the gun's mode service.
class GravityGunUI final : public engine::Component, public IGravityGunUI {
public:
    void Construct(ISideWindowService& sideWindowService, IInventory& inventory, ICrosshair& crosshair,
                   Infrastructure::IGameFactory& gameFactory, Logic::IBakingNavMeshService& bakingNavMeshService,
                   Infrastructure::ICoroutineRunner& coroutineRunner, Logic::IWeaponModeService& weaponModeService,
                   Logic::IPlayerDeathService& playerDeathService);

    Logic::IGGunModeService& GGunModeService() const override { return *_ggunModeService; }
    void SetPlayer(Gunwright::PlayerCharacter& player) override;
    void SetPlayerCamera(Logic::IPlayerCamera& camera) override;
    void DisableGGun() override;
    void EnableGGun(Logic::GravityGunType type) override;
    void Cleanup() override;

    void Describe(engine::Fields& fields) override;

private:
    void Update() override;

    void Grab();
    void Switch();

    /// Optional.
    engine::Ref<ButtonExtended> _switchGGunButton;
    engine::Ref<ButtonExtended> _useGGunButton;
    ISideWindowService* _sideWindowService = nullptr;
    engine::Ref<ICrosshair> _crosshair;
    Logic::IWeaponModeService* _weaponModeService = nullptr;
    engine::Ref<Logic::IPlayerCamera> _playerCamera;
    std::unique_ptr<Logic::IGGunModeService> _ggunModeService;
    HeldWeapon _held;
    engine::Subscriptions _rides;
    bool _gunIsOn = false;
};

} // namespace Code::UI
