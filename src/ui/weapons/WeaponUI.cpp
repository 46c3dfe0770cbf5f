/*
 * Draws and puts away the player's damage weapon and fires it from a held button. WeaponUI asks
 * the weapon mode service for a state, and shows the action controls when ChangedWeaponModeState
 * reports EnabledShown with something in hand. _held supplies the weapon and has no player until
 * SetPlayer.
 */
#include "ui/weapons/WeaponUI.h"

#include "engine/scene/Fields.h"
#include "player/character/PlayerCharacter.h"
#include "player/weapons/BaseWeapon.h"
#include "player/weapons/UnitWeaponsService.h"
#include "player/weapons/WeaponModeService.h"
#include "ui/elements/ButtonExtended.h"

namespace Code::UI {

using enum Logic::WeaponModeState;

void WeaponUI::Construct(Logic::IWeaponModeService& weaponModeService) {
    _weaponModeService = &weaponModeService;
    _useWeaponButton->AddListeners([this] { Fire(); }, [this] { StopFiring(); });
    if (_switchWeaponButton)
        Keep(_switchWeaponButton->OnClick.Subscribe([this] { Switch(); }));
    Keep(Logic::WeaponModeService::ChangedWeaponModeState.Subscribe(
        [this](Logic::WeaponModeState state) { _actionsUI->SetActive(state == EnabledShown && _held.Get()); }));
    _actionsUI->SetActive(false);
}

void WeaponUI::SetPlayer(Gunwright::PlayerCharacter& player) {
    _held.Watch(player, [this] {
        // The mode state may not change when a gravity gun is taken in hand, so the controls are
        // hidden here too.
        if (_held.IsGravityGun())
            _actionsUI->SetActive(false);
    });
}

void WeaponUI::EnableWeaponMode() {
    if (!_held.Player())
        return;
    const Logic::BaseWeapon* weapon = _held.Player()->WeaponsService()->SelectedDamageWeapon();
    // Equipped before the state changes, because the state handler in Construct tests _held.Get().
    if (weapon)
        _weaponModeService->EquipWeapon(weapon->Id());
    _weaponModeService->ChangeStateTo(weapon ? EnabledShown : DisabledHiddenNotEquipped, false);
}

void WeaponUI::DisableWeaponMode() {
    if (!_held.Player())
        return;
    // A gun that is put away with its trigger held would fire by itself when it is drawn again.
    StopFiring();
    // Comes after StopFiring, which reaches the gun only while it is in hand.
    _held.Player()->WeaponsService()->ChangeWeapon(Logic::WeaponType::None);
    _weaponModeService->ChangeStateTo(DisabledShown, false);
}

void WeaponUI::Describe(engine::Fields& fields) {
    fields("_switchWeaponButton", _switchWeaponButton);
    fields.Required("_useWeaponButton", _useWeaponButton);
    fields.Required("_actionsUI", _actionsUI);
}

void WeaponUI::Fire() {
    if (Logic::BaseWeapon* weapon = _held.Get()) {
        weapon->StartUse();
        _weaponModeService->UseWeaponClicked();
    }
}

void WeaponUI::StopFiring() {
    if (Logic::BaseWeapon* weapon = _held.Get())
        weapon->FinishUse();
}

// In other states, such as DisabledHiddenNotEquipped, a click does nothing.
void WeaponUI::Switch() {
    if (_weaponModeService->CurrentState() == EnabledShown)
        DisableWeaponMode();
    else if (_weaponModeService->CurrentState() == DisabledShown)
        EnableWeaponMode();
}

} // namespace Code::UI
