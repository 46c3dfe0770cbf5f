#pragma once

#include "engine/scene/Component.h"
#include "ui/weapons/HeldWeapon.h"
#include "world/maps/MapCleanupService.h"

namespace Code::Logic {
class IWeaponModeService;
}

namespace Code::UI {

class ButtonExtended;

/// Draws the player's gun and puts it away.
class IWeaponUI : public Services::ICleanable {
public:
    virtual void SetPlayer(Gunwright::PlayerCharacter& player) = 0;
    virtual void EnableWeaponMode() = 0;
    virtual void DisableWeaponMode() = 0;
};

/// Has the button that is held to fire, and shows it while the gun is out.
class WeaponUI final : public engine::Component, public IWeaponUI {
public:
    void Construct(Logic::IWeaponModeService& weaponModeService);
    void SetPlayer(Gunwright::PlayerCharacter& player) override;
    void EnableWeaponMode() override;
    void DisableWeaponMode() override;
    void Cleanup() override { _held.StopWatching(); }

    void Describe(engine::Fields& fields) override;

private:
    void Fire();
    void StopFiring();
    void Switch();

    /// Optional.
    engine::Ref<ButtonExtended> _switchWeaponButton;
    engine::Ref<ButtonExtended> _useWeaponButton;
    engine::Ref<engine::Object> _actionsUI;
    Logic::IWeaponModeService* _weaponModeService = nullptr;
    HeldWeapon _held;
};

} // namespace Code::UI
