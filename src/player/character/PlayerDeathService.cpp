/*
 * Runs the player's death and revival as one sequence over the weapon mode, the death screen, the
 * joystick and the character. Death arrives from the player's damage receiver or from a destroyed
 * vehicle, and the revive button leads back. The two halves share the saved weapon mode and the
 * flag for a death in a vehicle, so a revival relies on what the preceding death stored.
 */
#include "player/character/PlayerDeathService.h"

#include "actors/vehicles/Vehicle.h"
#include "frame/startup/CoroutineRunner.h"
#include "player/character/PlayerCharacter.h"
#include "player/character/PlayerComponents.h"
#include "player/damage/Damagable.h"
#include "player/weapons/WeaponModeService.h"
#include "ui/hud/JoystickCanvas.h"
#include "ui/hud/PlayerDeathScreen.h"

namespace Code::Logic {

PlayerDeathService::PlayerDeathService(UI::JoystickCanvas& joystickCanvas, UI::IPlayerDeathScreen& playerDeathScreen,
                                       IWeaponModeService& weaponModeService,
                                       Infrastructure::ICoroutineRunner& coroutineRunner)
    : _joystickCanvas(joystickCanvas), _playerDeathScreen(playerDeathScreen), _weaponModeService(weaponModeService),
      _coroutineRunner(coroutineRunner) {
    _subscriptions += playerDeathScreen.OnReviveButtonClick.Subscribe([this] { PlayerRevive(); });
    // The event is static and reports vehicles of other control types too, hence the filter.
    _subscriptions += Vehicle::OnDiedEvent.Subscribe([this](ControlType controlType) {
        if (controlType == ControlType::Player)
            PlayerDieInVehicle();
    });
}

void PlayerDeathService::SetPlayer(Gunwright::PlayerCharacter& player) {
    _playerCharacter = player;
}

void PlayerDeathService::PlayerDie() {
    // Must be read before the next line changes the mode, or the disabled mode would be what a
    // revival restores.
    _savedWeaponModeState = _weaponModeService.CurrentState();
    _weaponModeService.ChangeStateTo(WeaponModeState::DisabledHiddenNotEquipped, false);
    _playerDeathScreen->Show();
    _joystickCanvas->Hide();
    OnPlayerDied.Raise();
}

void PlayerDeathService::PlayerDieWithRagdoll(engine::Vec3 direction) {
    PlayerDie();
    _playerCharacter->OnDied(direction);
}

void PlayerDeathService::PlayerDieInVehicle() {
    _diedInVehicle = true;
    PlayerDie();
    // Has to follow `PlayerDie`, which has just saved the mode used in the seat and would
    // overwrite an earlier conversion.
    _savedWeaponModeState = OnFoot(_savedWeaponModeState);
    _playerCharacter->EnterDeadState();
}

void PlayerDeathService::PlayerRevive() {
    constexpr float StepOutOfWreck = 1.5f;
    _playerDeathScreen->Hide();
    _joystickCanvas->Show();
    OnPlayerRevived.Raise();
    _playerCharacter->OnRevived();
    // The exchange clears the flag, so a later death on foot is revived on the spot. After a wreck
    // he is moved 1.5 units to the left of his body, once the event above has let the seat release
    // him.
    if (std::exchange(_diedInVehicle, false)) {
        const engine::Object& body = _playerCharacter->GetObject();
        _playerCharacter->SetPosition(body.Position() - body.Right() * StepOutOfWreck);
    }
    RestoreHealth();
    RestoreWeaponMode();
}

void PlayerDeathService::Cleanup() {
    _restoreHpDelayed.Stop();
    _diedInVehicle = false;
}

void PlayerDeathService::RestorePlayerHpWithDelay(float time) {
    // Replaces a restore that is still waiting, so only the latest request heals.
    _restoreHpDelayed.Stop();
    _restoreHpDelayed = _coroutineRunner->StartCoroutine(RestoreHealthAfter(time));
}

void PlayerDeathService::RestoreWeaponMode() {
    using enum WeaponModeState;
    const WeaponModeState saved = _savedWeaponModeState;
    // Death left the weapon unequipped, so the enabled modes need it equipped again before they
    // are entered.
    if (saved == EnabledShown || saved == EnabledHidden || saved == EnabledPreview)
        _weaponModeService.EquipCurrentWeapon();
    _weaponModeService.ChangeStateTo(saved, false);
}

void PlayerDeathService::RestoreHealth() {
    _playerCharacter->GetPlayerComponents().Damagable->Revive();
}

engine::Routine PlayerDeathService::RestoreHealthAfter(float seconds) {
    co_await engine::RealSeconds(seconds);
    RestoreHealth();
}

} // namespace Code::Logic
