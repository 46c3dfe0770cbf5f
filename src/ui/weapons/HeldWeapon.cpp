/*
 * Follows one player's weapon set and answers what he holds now, asking him afresh at each call.
 */
#include "ui/weapons/HeldWeapon.h"

#include "player/character/PlayerCharacter.h"
#include "player/weapons/BaseWeapon.h"
#include "player/weapons/UnitWeaponsService.h"

namespace Code::UI {

void HeldWeapon::Watch(Gunwright::PlayerCharacter& player, std::function<void()> onChanged) {
    _player = player;
    // The weapon set may not exist yet, so ChangedWeapon is subscribed to when this event fires,
    // and firing again replaces the earlier subscription.
    _weaponsInitialized = player.InitializedWeaponsService.Subscribe([this, onChanged = std::move(onChanged)] {
        _weaponChanged = _player->WeaponsService()->ChangedWeapon.Subscribe(onChanged);
    });
}

// Leaves _player set, so Get can still answer afterwards.
void HeldWeapon::StopWatching() {
    _weaponsInitialized.Reset();
    _weaponChanged.Reset();
}

Logic::BaseWeapon* HeldWeapon::Get() const {
    return _player && _player->WeaponsService() ? _player->WeaponsService()->CurrentWeapon() : nullptr;
}

bool HeldWeapon::IsGravityGun() const {
    return Get() && Get()->GetWeaponType() == Logic::WeaponType::GravityGun;
}

} // namespace Code::UI
