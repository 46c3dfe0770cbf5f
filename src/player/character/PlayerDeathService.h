#pragma once

#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Routine.h"
#include "player/weapons/WeaponModeState.h"
#include "world/maps/MapCleanupService.h"

namespace Gunwright {
class PlayerCharacter;
}

namespace Code::Infrastructure {
class ICoroutineRunner;
}

namespace Code::UI {
class IPlayerDeathScreen;
class JoystickCanvas;
} // namespace Code::UI

namespace Code::Logic {

class IWeaponModeService;

/// Takes the player from his death to the death screen, and from there back to his feet.
class IPlayerDeathService : public engine::Referable {
public:
    /// Raised before the player stands up again, so that a seat can let him go.
    engine::Event<> OnPlayerRevived;
    /// Raised before he falls.
    engine::Event<> OnPlayerDied;

    virtual void SetPlayer(Gunwright::PlayerCharacter& player) = 0;
    /// The weapon and the screens only; the body is left as it is.
    virtual void PlayerDie() = 0;
    virtual void PlayerDieWithRagdoll(engine::Vec3 direction) = 0;
    virtual void PlayerRevive() = 0;
};

/// Revives for free, with the weapon mode that the player died in.
class PlayerDeathService final : public IPlayerDeathService, public Services::ICleanable {
public:
    PlayerDeathService(UI::JoystickCanvas& joystickCanvas, UI::IPlayerDeathScreen& playerDeathScreen,
                       IWeaponModeService& weaponModeService, Infrastructure::ICoroutineRunner& coroutineRunner);

    void SetPlayer(Gunwright::PlayerCharacter& player) override;
    void PlayerDie() override;
    void PlayerDieWithRagdoll(engine::Vec3 direction) override;
    void PlayerRevive() override;
    void Cleanup() override;

    /// The vehicle that the player drives was destroyed. He stays in its seat, with the health he had.
    void PlayerDieInVehicle();
    /// Seconds of real time.
    void RestorePlayerHpWithDelay(float time);

    WeaponModeState SavedWeaponModeState() const { return _savedWeaponModeState; }
    void SetSavedWeaponModeState(WeaponModeState state) { _savedWeaponModeState = state; }

private:
    void RestoreWeaponMode();
    void RestoreHealth();
    engine::Routine RestoreHealthAfter(float seconds);

    engine::Ref<UI::JoystickCanvas> _joystickCanvas;
    engine::Ref<UI::IPlayerDeathScreen> _playerDeathScreen;
    IWeaponModeService& _weaponModeService;
    engine::Ref<Infrastructure::ICoroutineRunner> _coroutineRunner;
    engine::Ref<Gunwright::PlayerCharacter> _playerCharacter;
    engine::RoutineHandle _restoreHpDelayed;
    engine::Subscriptions _subscriptions;
    WeaponModeState _savedWeaponModeState = WeaponModeState::DisabledHiddenNotEquipped;
    bool _diedInVehicle = false;
};

} // namespace Code::Logic
