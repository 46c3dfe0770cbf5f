/*
 * Turns input into state that other code polls and into calls on the player's controller, camera
 * and weapons. Each engine update calls ReadInput, which lets one kind through and then takes one
 * of two paths: the injected service for movement and jumping, or the standalone path for
 * everything. Both share the look axes and the jump and crouch bindings made at Start. Pausing
 * cuts both paths short, though the standalone one still reads the pause key.
 */
#include "player/kit/input/GWKInputManager.h"

#include "engine/input/Input.h"
#include "engine/scene/Fields.h"
#include "frame/input/IInputService.h"
#include "player/character/PlayerCharacter.h"
#include "player/kit/camera/FirstPersonCamera.h"
#include "player/kit/input/GameSettings.h"
#include "player/kit/movement/FirstPersonController.h"
#include "player/kit/weapons/WeaponsManager.h"

namespace Gunwright {

void Axes::Describe(engine::Fields& fields) {
    fields("moveX", moveX);
    fields("moveY", moveY);
    fields("lookX", lookX);
    fields("lookY", lookY);
}

void Actions::Describe(engine::Fields& fields) {
    fields("fire", fire);
    fields("zoom", zoom);
    fields("run", run);
    fields("jump", jump);
    fields("crouch", crouch);
    fields("use", use);
    fields("reloadWeapon", reloadWeapon);
    fields("nextFiremode", nextFiremode);
    fields("nextAmmotype", nextAmmotype);
    fields("toSubweapon", toSubweapon);
    fields("dropWeapon", dropWeapon);
    fields("prevWeapon", prevWeapon);
    fields("nextWeapon", nextWeapon);
    fields("pause", pause);
    fields("blockCursor", blockCursor);
    fields("unblockCursor", unblockCursor);
}

void GWKInputManager::Pause() {
    // The test covers both directions: a dead player can neither pause nor resume.
    if (!_player->IsAlive())
        return;
    _gameIsPaused = !_gameIsPaused;
    Time().SetTimeScale(_gameIsPaused ? 0 : 1);
}

void GWKInputManager::UnblockCursor() {
    _cursorIsBlocked = false;
    GetEngine().Get<engine::Input>().SetCursorLocked(false);
}

void GWKInputManager::Describe(engine::Fields& fields) {
    fields("updateType", _updateType);
    fields("axes", _axes);
    fields("actions", _actions);
    fields("standalone", _standalone);
    fields.OrOwn("m_Player", _player);
}

void GWKInputManager::Inject(engine::Container& container) {
    container.Call(*this, &GWKInputManager::Construct);
}

void GWKInputManager::Awake() {
    // Pause may have left the time scale at zero, so a new manager, which starts unpaused, sets it
    // back to match.
    Time().SetTimeScale(1);
}

void GWKInputManager::Start() {
    GameSettings::Of(GetEngine()).UpdateMixerVolumes();
    // Without standalone nothing changes this again, so running stays requested. The standalone
    // path overwrites it on each read.
    _runAction = true;
    BindAllActions();
    if (_standalone)
        BindStandaloneActions();
}

void GWKInputManager::OnDisable() {
    // Reading stops while the component is off, so a stick or zoom key held at that moment would
    // otherwise stay in force.
    _move = _look = {};
    _zoom = {};
}

void GWKInputManager::BindAllActions() {
    Keep(BindAction(_actions.jump, EActionEvent::Down, [this] { _player->FpController().Jump(); }));
    Keep(BindAction(_actions.crouch, EActionEvent::Down, [this] { _player->FpController().Crouch(); }));
}

void GWKInputManager::ReadInput(EUpdateType call) {
    // With _updateType set to LateUpdate, the calls from Update and FixedUpdate end here, so input
    // is not read more than once a frame through several callbacks.
    if (call != _updateType)
        return;
    if (_standalone)
        return StandaloneInput();
    if (_gameIsPaused || !_inputService)
        return;
    _move = {_inputService->HorizontalAxis(), _inputService->VerticalAxis()};
    ReadLookAxes();
    // The service's jump button is polled here, beside the jump action bound in BindAllActions;
    // either one makes the player jump.
    if (_inputService->Jump())
        _player->FpController().Jump();
}

void GWKInputManager::ReadLookAxes() {
    _look = engine::Vec2{GetAxis(_axes.lookX), GetAxis(_axes.lookY)} *
            GameSettings::Of(GetEngine()).GetLookSensitivityByInvert();
}

void GWKInputManager::BindStandaloneActions() {
    const auto bind = [this](std::string_view action, ActionHandler handler) {
        Keep(BindAction(action, EActionEvent::Down, std::move(handler)));
    };
    bind(_actions.blockCursor, [this] { BlockCursor(); });
    bind(_actions.unblockCursor, [this] { UnblockCursor(); });
    bind(_actions.use, [this] {
        // Checked at the moment of the key press, since the player may have died or have no camera
        // by then.
        if (_player->IsAlive() && _player->GetCamera())
            _player->GetCamera()->UsePickup();
    });
    // Pairs each action name with the WeaponsManager method it triggers, so a new weapon key needs
    // only one more row. The method pointer is copied into the handler, because the table is gone
    // once the loop ends.
    for (const auto& [action, request] : {std::pair{_actions.reloadWeapon, &WeaponsManager::ReloadWeapon},
                                          {_actions.nextFiremode, &WeaponsManager::SwitchFiremode},
                                          {_actions.nextAmmotype, &WeaponsManager::SwitchAmmotype},
                                          {_actions.toSubweapon, &WeaponsManager::SwitchToSubWeapon},
                                          {_actions.dropWeapon, &WeaponsManager::DropCurrentWeapon},
                                          {_actions.prevWeapon, &WeaponsManager::SelectPreviousWeapon},
                                          {_actions.nextWeapon, &WeaponsManager::SelectNextWeapon}})
        bind(action, [this, request = request] {
            // Looked up on each press instead of being captured, so the handler follows whatever
            // manager the player has then, and does nothing without one.
            if (WeaponsManager* weapons = _player->GetWeaponsManager())
                (weapons->*request)();
        });
}

void GWKInputManager::StandaloneInput() {
    using enum EActionEvent;
    constexpr double CursorGraceSeconds = 0.1;
    // Read ahead of the pause test, or the key that paused the game could not resume it.
    if (GetAction(_actions.pause, Down))
        Pause();
    if (_gameIsPaused)
        return;
    Settings().RunActions();
    Settings().RunActionAxis();
    Settings().RunAxis();
    // The lock is applied again on each read while the flag is set, but not in the first tenth of
    // a second after the scene loads.
    if (_cursorIsBlocked && GetEngine().GetScene().SecondsSinceLoad() > CursorGraceSeconds)
        GetEngine().Get<engine::Input>().SetCursorLocked(true);

    _move = {GetAxis(_axes.moveX), GetAxis(_axes.moveY)};
    ReadLookAxes();
    _runAction = GetAction(_actions.run, Press);
    // The order is that of ActionState: held, down, up.
    _zoom = {GetAction(_actions.zoom, Press), GetAction(_actions.zoom, Down), GetAction(_actions.zoom, Up)};
    ReadWeaponKeys();
}

void GWKInputManager::ReadWeaponKeys() {
    constexpr std::array SlotKeys{"1", "2", "3", "4", "5", "6", "7", "8", "9"};
    WeaponsManager* weapons = _player->GetWeaponsManager();
    if (!weapons)
        return;
    const bool trigger = GetAction(_actions.fire, EActionEvent::Press);
    // Running counts as letting go of the trigger: WeaponReset is called on every read in which
    // the player does not fire.
    if (trigger && !_player->FpController().IsRunning())
        weapons->WeaponFire();
    else
        weapons->WeaponReset();

    const auto& input = GetEngine().Get<engine::Input>();
    const auto pressed = std::ranges::find_if(SlotKeys, [&](const char* key) { return input.KeyDown(key); });
    // The position in the table is the weapon index, so key "3" selects index 2. When several keys
    // go down together, the lowest number wins.
    if (pressed != SlotKeys.end())
        weapons->SelectWeaponByIndex(static_cast<int>(pressed - SlotKeys.begin()));
}

} // namespace Gunwright
