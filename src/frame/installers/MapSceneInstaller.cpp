#include "frame/installers/MapSceneInstaller.h"

#include "engine/scene/Fields.h"
#include "frame/analytics/AnalyticsService.h"
#include "player/camera/PlayerCamera.h"
#include "player/character/PlayerCharacter.h"
#include "player/character/PlayerComponents.h"
#include "player/character/PlayerDeathService.h"
#include "player/damage/Damagable.h"
#include "player/weapons/WeaponModeService.h"
#include "ui/UIFactory.h"
#include "ui/hud/GameWindowsCanvas.h"
#include "ui/hud/HealthBarUI.h"
#include "ui/hud/JoystickCanvas.h"
#include "ui/hud/PlayerControlCanvas.h"

namespace Code::Infrastructure {

using namespace Logic;
using namespace Services;
using namespace UI;

void MapSceneInstaller::Describe(engine::Fields& fields) {
    fields.Required("_sceneName", _sceneName);
    fields.Required("_playerCharacter", _playerCharacter);
    fields.Required("_playerCamera", _playerCamera);
}

void MapSceneInstaller::Inject(engine::Container&) {
    Get<GameWindowsCanvas>().Show();
    Get<JoystickCanvas>().Show();
}

void MapSceneInstaller::InstallBindings() {
    HandOverPlayer();
    ShowPlayerControls();
    _playerCharacter->Initialize();
    Get<IAnalyticsService>().SendEvent("SceneLoaded", _sceneName, "");
}

void MapSceneInstaller::Update() {
    _playerHeightTracker.Tick();
}

void MapSceneInstaller::HandOverPlayer() {
    Gunwright::PlayerCharacter& player = *_playerCharacter;
    Get<IWeaponModeService>().SetPlayer(player);
    _playerCamera->SetPlayer(player);
    Get<IWeaponModeService>().SetPlayerCamera(*_playerCamera);
    Get<IPlayerDeathService>().SetPlayer(player);
    _playerHeightTracker.SetPlayer(player.GetObject());
}

void MapSceneInstaller::ShowPlayerControls() {
    auto& controls = Get<PlayerControlCanvas>();
    controls.Show();
    Health& health = _playerCharacter->GetPlayerComponents().Damagable->GetHealth();
    Get<IMapCleanupService>().AddCleanableDestroyable(
        Get<IUIFactory>().CreateHealthBar(health, controls.HealthBarParent()));
}

} // namespace Code::Infrastructure
