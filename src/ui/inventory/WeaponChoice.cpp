/*
 * Turns the player's choice, and the window's opening and closing, into state changes of the
 * weapon mode service. The state lives in that service and only the chosen id is kept here.
 * Opening turns EnabledShown into EnabledPreview and DisabledShown into DisabledHiddenEquipped,
 * and closing reverses both.
 */
#include "ui/inventory/WeaponChoice.h"

#include "player/weapons/WeaponModeService.h"

namespace Code::UI {

using enum Logic::WeaponModeState;

void WeaponChoice::Choose(const std::string& id) {
    _selectedWeaponId = id;
    if (id == NoWeapon) {
        _weaponMode.UnequipWeapon();
        _weaponMode.ChangeStateTo(DisabledHiddenNotEquipped, true);
    } else {
        _weaponMode.EquipWeapon(id);
        _weaponMode.ChangeStateTo(EnabledPreview, true);
    }
}

bool WeaponChoice::IsDrawn() const {
    return _weaponMode.CurrentState() == EnabledShown;
}

void WeaponChoice::Draw() {
    _weaponMode.ChangeStateTo(EnabledShown, true);
}

void WeaponChoice::OnWindowOpened() {
    if (_weaponMode.CurrentState() == DisabledShown)
        _weaponMode.ChangeStateTo(DisabledHiddenEquipped, true);
    else if (IsDrawn())
        _weaponMode.ChangeStateTo(EnabledPreview, true);
}

// A weapon chosen while the window is open is left in EnabledPreview by Choose, so closing the
// window draws it.
void WeaponChoice::OnWindowClosed() {
    const Logic::WeaponModeState state = _weaponMode.CurrentState();
    if (state == EnabledPreview)
        Draw();
    else if (state == DisabledHiddenEquipped)
        _weaponMode.ChangeStateTo(DisabledShown, true);
    else if (state == DisabledHiddenNotEquipped)
        _weaponMode.ChangeStateTo(DisabledHiddenNotEquipped, false);
}

} // namespace Code::UI
