#include "frame/installers/MapSceneInstaller.h"

#include "actors/interactions/VehicleInteractionService.h"
#include "actors/navigation/BakingNavMeshService.h"
#include "engine/navigation/NavSurface.h"
#include "engine/scene/Fields.h"
#include "frame/analytics/AnalyticsService.h"
#include "frame/factories/GameFactory.h"
#include "frame/saves/JSONDataService.h"
#include "frame/saves/SavePersistentObjectsService.h"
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
#include "ui/inventory/IInventory.h"
#include "ui/weapons/GravityGunUI.h"
#include "ui/weapons/WeaponButtonsBottomUI.h"
#include "ui/weapons/WeaponUI.h"
#include "world/spawning/InventorySpawningService.h"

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
    Get<WeaponButtonsBottomUI>().Show();
}

void MapSceneInstaller::InstallBindings() {
    ResetServices();
    Populate();
    HandOverPlayer();
    ShowPlayerControls();
    Get<ISavePersistentObjectsService>().LoadData();
    Get<WeaponButtonsBottomUI>().Initialize(Get<ISavePersistentObjectsService>());
    Get<IInventory>().InitializeItems();
    _playerCharacter->Initialize();
    Get<IAnalyticsService>().SendEvent("SceneLoaded", _sceneName, "");
}

void MapSceneInstaller::Start() {
    Get<WeaponButtonsBottomUI>().SetupWeaponAtStart();
}

void MapSceneInstaller::Update() {
    _playerHeightTracker.Tick();
}

void MapSceneInstaller::ResetServices() {
    Get<IInventorySpawningService>().Cleanup();
    Get<IGameFactory>().Cleanup();
    if (auto* surface = GetEngine().GetScene().FindFirst<engine::NavSurface>())
        Get<IBakingNavMeshService>().SetNavMeshSurface(*surface);
}

void MapSceneInstaller::Populate() {
    _gameWorldService.emplace(GameWorldService::Dependencies{
        .engine = GetEngine(),
        .spawning = Get<IInventorySpawningService>(),
        .persistentData = Get<IPersistentDataService>(),
        .navMesh = Get<IBakingNavMeshService>(),
    });
    _gameWorldService->Initialize();
}

void MapSceneInstaller::HandOverPlayer() {
    Gunwright::PlayerCharacter& player = *_playerCharacter;
    Get<IWeaponModeService>().SetPlayer(player);
    _playerCamera->SetPlayer(player);
    Get<IWeaponModeService>().SetPlayerCamera(*_playerCamera);
    Get<IInventorySpawningService>().SetPlayer(player.GetObject());
    Get<IGravityGunUI>().SetPlayer(player);
    Get<IGravityGunUI>().SetPlayerCamera(*_playerCamera);
    Get<IWeaponUI>().SetPlayer(player);
    Get<IPlayerDeathService>().SetPlayer(player);
    _playerHeightTracker.SetPlayer(player.GetObject());
    Get<ICarInteractionService>().SetPlayerCamera(*_playerCamera);
    Get<IHelicopterInteractionService>().SetPlayerCamera(*_playerCamera);
    Get<IAirplaneInteractionService>().SetPlayerCamera(*_playerCamera);
}

void MapSceneInstaller::ShowPlayerControls() {
    auto& controls = Get<PlayerControlCanvas>();
    controls.Show();
    Health& health = _playerCharacter->GetPlayerComponents().Damagable->GetHealth();
    Get<IMapCleanupService>().AddCleanableDestroyable(
        Get<IUIFactory>().CreateHealthBar(health, controls.HealthBarParent()));
}

} // namespace Code::Infrastructure
