/*
 * Keeps a character's weapons in a list and tracks the one in hand, so that visibility and idle
 * animation change together. ChangeWeapon finds only what AddWeapon has listed, so adding comes
 * first. Starting and finishing use go to the weapon in hand and do nothing with empty hands.
 */
#include "player/weapons/UnitWeaponsService.h"

#include "player/weapons/BaseWeapon.h"

namespace Code::Logic {

void UnitWeaponsService::UnequipWeapon() {
    BaseWeapon* weapon = SelectedDamageWeapon();
    if (!weapon)
        return;
    // The hand is emptied before RemoveWeapon, so _currentWeapon does not go on naming a weapon
    // that is being removed.
    if (_currentWeapon && _currentWeapon->GetWeaponType() == weapon->GetWeaponType())
        _currentWeapon = nullptr;
    RemoveWeapon(*weapon);
    ChangedWeapon.Raise();
}

void UnitWeaponsService::AddWeapon(BaseWeapon& weapon) {
    _weapons.emplace_back(weapon);
}

void UnitWeaponsService::ChangeWeapon(WeaponType weaponType) {
    // Asking for the type already in hand hides that weapon and shows it again.
    if (BaseWeapon* previous = std::exchange(_currentWeapon, nullptr))
        previous->Hide();
    const auto found =
        std::ranges::find(_weapons, weaponType, [](const auto& weapon) { return weapon->GetWeaponType(); });
    if (found == _weapons.end()) {
        _characterAnimator->AnimateWeaponIdle(WeaponType::None);
        return;
    }
    _currentWeapon = *found;
    _currentWeapon->Show();
    _characterAnimator->AnimateWeaponIdle(weaponType);
    ChangedWeapon.Raise();
}

void UnitWeaponsService::RemoveWeapon(BaseWeapon& weapon) {
    if (const auto found = std::find(_weapons.begin(), _weapons.end(), &weapon); found != _weapons.end())
        _weapons.erase(found);
    weapon.Remove();
}

void UnitWeaponsService::StartUseCurrentWeapon() {
    if (_currentWeapon)
        _currentWeapon->StartUse();
}

void UnitWeaponsService::FinishUseCurrentWeapon() {
    if (_currentWeapon)
        _currentWeapon->FinishUseOnDisabled();
}

BaseWeapon* UnitWeaponsService::SelectedDamageWeapon() const {
    // With GravityGun, SCAR and AK_74 added in that order this gives SCAR, whichever is in hand.
    const auto found = std::ranges::find_if(
        _weapons, [](const auto& weapon) { return weapon->GetWeaponType() != WeaponType::GravityGun; });
    return found == _weapons.end() ? nullptr : found->Get();
}

} // namespace Code::Logic
