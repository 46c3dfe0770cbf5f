#include "player/kit/input/GWKInputManager.h"

#include "engine/input/Input.h"
#include "engine/scene/Fields.h"
#include "frame/input/IInputService.h"
#include "player/character/PlayerCharacter.h"
#include "player/kit/camera/FirstPersonCamera.h"
#include "player/kit/input/GameSettings.h"
#include "player/kit/input/InputSettings.h"
#include "player/kit/movement/FirstPersonController.h"
#include "player/kit/weapons/WeaponsManager.h"

namespace Gunwright {

void GWKInputManager::Pause() {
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
    fields("standalone", _standalone);
    fields.OrOwn("m_Player", _player);
}

void GWKInputManager::Inject(engine::Container& container) {
    container.Call(*this, &GWKInputManager::Construct);
}

void GWKInputManager::Awake() {
    Time().SetTimeScale(1);
}

void GWKInputManager::Start() {
    GameSettings::Of(GetEngine()).UpdateMixerVolumes();
    _runAction = true;
    BindAllActions();
    if (_standalone)
        BindStandaloneActions();
}

void GWKInputManager::OnDisable() {
    _move = _look = {};
    _zoom = {};
}

void GWKInputManager::BindAllActions() {
    InputSettings& settings = InputSettings::Of(GetEngine());
    Keep(settings.BindAction(Actions::jump, EActionEvent::Down, [this] { _player->FpController().Jump(); }));
    Keep(settings.BindAction(Actions::crouch, EActionEvent::Down, [this] { _player->FpController().Crouch(); }));
}

void GWKInputManager::ReadInput(EUpdateType call) {
    if (call != _updateType)
        return;
    if (_standalone)
        return StandaloneInput();
    if (_gameIsPaused || !_inputService)
        return;
    _move = {_inputService->HorizontalAxis(), _inputService->VerticalAxis()};
    ReadLookAxes();
    if (_inputService->Jump())
        _player->FpController().Jump();
}

void GWKInputManager::ReadLookAxes() {
    const InputSettings& settings = InputSettings::Of(GetEngine());
    _look = engine::Vec2{settings.GetAxis(Axes::lookX), settings.GetAxis(Axes::lookY)} *
            GameSettings::Of(GetEngine()).GetLookSensitivityByInvert();
}

void GWKInputManager::BindStandaloneActions() {
    const auto bind = [this](std::string_view action, ActionHandler handler) {
        Keep(InputSettings::Of(GetEngine()).BindAction(action, EActionEvent::Down, std::move(handler)));
    };
    bind(Actions::blockCursor, [this] { BlockCursor(); });
    bind(Actions::unblockCursor, [this] { UnblockCursor(); });
    bind(Actions::use, [this] {
        if (_player->IsAlive() && _player->GetCamera())
            _player->GetCamera()->UsePickup();
    });
    for (const auto& [action, request] : {std::pair{Actions::reloadWeapon, &WeaponsManager::ReloadWeapon},
                                          {Actions::nextFiremode, &WeaponsManager::SwitchFiremode},
                                          {Actions::nextAmmotype, &WeaponsManager::SwitchAmmotype},
                                          {Actions::toSubweapon, &WeaponsManager::SwitchToSubWeapon},
                                          {Actions::dropWeapon, &WeaponsManager::DropCurrentWeapon},
                                          {Actions::prevWeapon, &WeaponsManager::SelectPreviousWeapon},
                                          {Actions::nextWeapon, &WeaponsManager::SelectNextWeapon}})
        bind(action, [this, request = request] {
            if (WeaponsManager* weapons = _player->GetWeaponsManager())
                (weapons->*request)();
        });
}

void GWKInputManager::StandaloneInput() {
    using enum EActionEvent;
    constexpr double CursorGraceSeconds = 0.1;
    InputSettings& settings = InputSettings::Of(GetEngine());
    if (settings.GetAction(Actions::pause, Down))
        Pause();
    if (_gameIsPaused)
        return;
    settings.RunActions();
    settings.RunActionAxis();
    settings.RunAxis();
    if (_cursorIsBlocked && GetEngine().GetScene().SecondsSinceLoad() > CursorGraceSeconds)
        GetEngine().Get<engine::Input>().SetCursorLocked(true);

    _move = {settings.GetAxis(Axes::moveX), settings.GetAxis(Axes::moveY)};
    ReadLookAxes();
    _runAction = settings.GetAction(Actions::run, Press);
    _zoom = {settings.GetAction(Actions::zoom, Press), settings.GetAction(Actions::zoom, Down),
             settings.GetAction(Actions::zoom, Up)};
    ReadWeaponKeys();
}

void GWKInputManager::ReadWeaponKeys() {
    constexpr std::array SlotKeys{"1", "2", "3", "4", "5", "6", "7", "8", "9"};
    WeaponsManager* weapons = _player->GetWeaponsManager();
    if (!weapons)
        return;
    const bool trigger = InputSettings::Of(GetEngine()).GetAction(Actions::fire, EActionEvent::Press);
    if (trigger && !_player->FpController().IsRunning())
        weapons->WeaponFire();
    else
        weapons->WeaponReset();

    const auto& input = GetEngine().Get<engine::Input>();
    const auto pressed = std::ranges::find_if(SlotKeys, [&](const char* key) { return input.KeyDown(key); });
    if (pressed != SlotKeys.end())
        weapons->SelectWeaponByIndex(static_cast<int>(pressed - SlotKeys.begin()));
}

} // namespace Gunwright
