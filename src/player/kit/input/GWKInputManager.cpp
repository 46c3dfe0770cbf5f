#include "player/kit/input/GWKInputManager.h"

#include "engine/input/Input.h"
#include "engine/scene/Fields.h"
#include "frame/input/IInputService.h"
#include "player/character/PlayerCharacter.h"
#include "player/kit/input/GameSettings.h"
#include "player/kit/input/InputSettings.h"
#include "player/kit/movement/FirstPersonController.h"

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
}

void GWKInputManager::OnDisable() {
    _move = _look = {};
}

void GWKInputManager::BindAllActions() {
    InputSettings& settings = InputSettings::Of(GetEngine());
    Keep(settings.BindAction(Actions::jump, EActionEvent::Down, [this] { _player->FpController().Jump(); }));
    Keep(settings.BindAction(Actions::crouch, EActionEvent::Down, [this] { _player->FpController().Crouch(); }));
}

void GWKInputManager::ReadInput(EUpdateType call) {
    if (call != _updateType || _gameIsPaused || !_inputService)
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

} // namespace Gunwright
