#pragma once

#include "engine/core/Math.h"
#include "player/weapons/TargetShootingService.h"
#include "player/weapons/WeaponModeState.h"
#include "world/maps/MapCleanupService.h"

#include <string>

namespace engine {
class Engine;
struct RaycastHit;
} // namespace engine

namespace Gunwright {
class PlayerCharacter;
}

namespace Code::Infrastructure {
class IFXFactory;
class IWeaponsFactory;
} // namespace Code::Infrastructure

namespace Code::UI {
class ICrosshair;
}

namespace Code::Logic {

class Damagable;
class IPlayerCamera;
class IUnitWeaponsService;

/// Draws, hides and swaps the player's one damage weapon, with the camera, crosshair and walk that go with it.
class IWeaponModeService {
public:
    virtual ~IWeaponModeService() = default;

    virtual WeaponModeState CurrentState() const = 0;
    /// Entering the current state runs its effects again.
    virtual void ChangeStateTo(WeaponModeState state, bool openedInventory) = 0;
    virtual void UseWeaponClicked() = 0;
    /// Destroys the damage weapon.
    virtual void UnequipWeapon() = 0;
    /// Puts that weapon in his hand, in place of any other damage weapon.
    virtual void EquipWeapon(const std::string& weaponId) = 0;
    virtual void EquipCurrentWeapon() = 0;
    virtual void SetPlayer(Gunwright::PlayerCharacter& player) = 0;
    virtual void SetPlayerCamera(IPlayerCamera& camera) = 0;
};

/// Also works out what the player's shots hit. It outlives the maps, and skips what needs a player when there is none.
class WeaponModeService final : public IWeaponModeService, public ITargetShootingService, public Services::ICleanable {
public:
    static constexpr float MaxHitDistance = 120;

    static inline engine::Event<> OnWeaponModeEnabled;
    static inline engine::Event<> OnWeaponModeDisabled;
    static inline engine::Event<> OnUseWeaponClick;
    static inline engine::Event<WeaponModeState> ChangedWeaponModeState;
    /// Raised by the killing shot only.
    static inline engine::Event<> KilledCharacter;

    WeaponModeService(engine::Engine& engine, Infrastructure::IWeaponsFactory& weaponsFactory,
                      UI::ICrosshair& crosshair, Infrastructure::IFXFactory& fxFactory);

    WeaponModeState CurrentState() const override { return _currentState; }
    void ChangeStateTo(WeaponModeState state, bool openedInventory) override;
    void UseWeaponClicked() override { OnUseWeaponClick.Raise(); }
    void UnequipWeapon() override;
    void EquipWeapon(const std::string& weaponId) override;
    void EquipCurrentWeapon() override;
    void SetPlayer(Gunwright::PlayerCharacter& player) override;
    void SetPlayerCamera(IPlayerCamera& camera) override;

    void OnShot() override;
    void Cleanup() override;

private:
    void RaiseWeapon();
    void LowerWeapon(bool openedInventory);
    void SetAiming(bool aiming);
    void Strike(Damagable& receiver, const engine::RaycastHit& hit, engine::Vec3 shotDirection);

    engine::Engine& _engine;
    Infrastructure::IWeaponsFactory& _weaponsFactory;
    engine::Ref<UI::ICrosshair> _crosshair;
    Infrastructure::IFXFactory& _fxFactory;
    engine::Ref<Gunwright::PlayerCharacter> _playerCharacter;
    engine::Ref<IPlayerCamera> _playerCamera;
    engine::Ref<IUnitWeaponsService> _unitWeaponsService;
    engine::Subscription _weaponsInitialized;
    WeaponModeState _currentState = WeaponModeState::DisabledHiddenNotEquipped;
};

} // namespace Code::Logic
