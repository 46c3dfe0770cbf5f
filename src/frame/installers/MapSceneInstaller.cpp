/*
 * Points services that outlive the scenes at the map just loaded. The references that Describe
 * fills must be set before InstallBindings, which dereferences them. InstallBindings resets
 * services, populates the world and hands over the player before it loads saved data and
 * initializes the items and the player character. The installer owns the target point service and
 * the game world service, while most other services come from the container.
 */
#include "frame/installers/MapSceneInstaller.h"

#include "actors/bots/targets/DamagableTargetsService.h"
#include "actors/interactions/VehicleInteractionService.h"
#include "actors/navigation/BakingNavMeshService.h"
#include "actors/routes/RouteServices.h"
#include "engine/navigation/NavSurface.h"
#include "engine/render/Camera.h"
#include "engine/scene/Fields.h"
#include "frame/analytics/AnalyticsService.h"
#include "frame/factories/FXFactory.h"
#include "frame/factories/GameFactory.h"
#include "frame/factories/InventoryObjectsFactory.h"
#include "frame/saves/JSONDataService.h"
#include "frame/saves/SavePersistentObjectsService.h"
#include "frame/startup/CoroutineRunner.h"
#include "frame/staticdata/StaticDataService.h"
#include "player/camera/PlayerCamera.h"
#include "player/character/PlayerCharacter.h"
#include "player/character/PlayerComponents.h"
#include "player/character/PlayerDeathService.h"
#include "player/damage/Damagable.h"
#include "player/weapons/WeaponModeService.h"
#include "ui/UIFactory.h"
#include "ui/hud/GameWindowsCanvas.h"
#include "ui/hud/HealthBarUI.h"
#include "ui/hud/InteractionsUI.h"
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

namespace {

// A field left unset gives an empty vector, so the loops in FallowmereSceneInstaller::Describe
// then add nothing.
std::vector<engine::Object*> ChildrenOf(engine::Fields& fields, std::string_view name) {
    engine::Ref<engine::Object> parent;
    fields(name, parent);
    return parent ? parent->Children() : std::vector<engine::Object*>();
}

} // namespace

void MapSceneInstaller::Describe(engine::Fields& fields) {
    fields.Required("_sceneName", _sceneName);
    fields.Required("_playerCharacter", _playerCharacter);
    fields.Required("_playerCamera", _playerCamera);
    fields.Required("_navMeshSurface", _navMeshSurface);
    fields.Required("_worldCenter", _worldCenter);
    fields.Required("_worldExtents", _worldExtents);
}

// The menu's installer hides these canvases, so a map entered from there has to show them again.
// PlayerControlCanvas, hidden there too, waits for ShowPlayerControls.
void MapSceneInstaller::Inject(engine::Container&) {
    Get<GameWindowsCanvas>().Show();
    Get<JoystickCanvas>().Show();
    Get<WeaponButtonsBottomUI>().Show();
}

// ResetServices goes first so that its cleanup cannot reach what Populate adds, and so that the
// nav mesh service already has this map's surface when the game world receives it.
void MapSceneInstaller::InstallBindings() {
    ResetServices();
    Populate();
    HandOverPlayer();
    ShowPlayerControls();
    Get<ISavePersistentObjectsService>().LoadData();
    // The buttons get the save service only after LoadData has been called on it.
    Get<WeaponButtonsBottomUI>().Initialize(Get<ISavePersistentObjectsService>());
    Get<IInventory>().InitializeItems();
    _playerCharacter->Initialize();
    Get<IAnalyticsService>().SendEvent("SceneLoaded", _sceneName, "");
}

void MapSceneInstaller::Start() {
    Get<WeaponButtonsBottomUI>().SetupWeaponAtStart();
}

void MapSceneInstaller::Update() {
    // The tracker is a member held by value, so its Tick is driven from here. HandOverPlayer gives
    // it the object to follow.
    _playerHeightTracker.Tick();
}

void MapSceneInstaller::ResetServices() {
    Get<IInventorySpawningService>().Cleanup();
    Get<IGameFactory>().Cleanup();
    Get<IBakingNavMeshService>().SetNavMeshSurface(*_navMeshSurface);
}

void MapSceneInstaller::Populate() {
    // The points are held through a pointer, so the streets service is handed the list that also
    // goes to the game world inside `_places`.
    Get<IWalkingStreetsService>().SetWalkingPoints(_places.walkingPoints);
    // `emplace` returns a reference to the new service, which stays owned by this installer. The
    // factory is thus tied to an object that lasts no longer than the map's installer.
    Get<IInventoryObjectsFactory>().Initialize(_targetPointService.emplace(*_worldCenter, _worldExtents));
    _gameWorldService.emplace(
        GameWorldService::Dependencies{
            .engine = GetEngine(),
            .spawning = Get<IInventorySpawningService>(),
            .persistentData = Get<IPersistentDataService>(),
            .navMesh = Get<IBakingNavMeshService>(),
            .gameFactory = Get<IGameFactory>(),
            .staticData = Get<IStaticDataService>(),
            .roads = Get<ICarRoadService>(),
            .coroutineRunner = Get<ICoroutineRunner>(),
            .fxFactory = Get<IFXFactory>(),
        },
        _places);
    // Both flags start as false and only FallowmereSceneInstaller reads them from the scene, so
    // PlaneSceneInstaller passes false twice, along with places that it never filled.
    _gameWorldService->Initialize(_spawnBots, _spawnMonsters);
}

// The player and the camera belong to the map while the services stay, so each service that
// follows either must be given the new one here. One left out would still refer to the previous
// map's.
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
    Get<IDamagableTargetsService>().AddAllyToList(*player.GetPlayerComponents().Damagable);
    // Cars, helicopters and airplanes are reached through separate contracts, so each has to be
    // given the camera.
    Get<ICarInteractionService>().SetPlayerCamera(*_playerCamera);
    Get<IHelicopterInteractionService>().SetPlayerCamera(*_playerCamera);
    Get<IAirplaneInteractionService>().SetPlayerCamera(*_playerCamera);
}

void MapSceneInstaller::ShowPlayerControls() {
    auto& controls = Get<PlayerControlCanvas>();
    controls.Show();
    Get<IInteractionsUI>().SetCamera(_playerCamera->GetObject().Require<engine::Camera>());
    Health& health = _playerCharacter->GetPlayerComponents().Damagable->GetHealth();
    // The bar hangs on a canvas that outlives the map, so it is registered for cleanup. Otherwise
    // every map loaded would leave one more bar there.
    Get<IMapCleanupService>().AddCleanableDestroyable(
        Get<IUIFactory>().CreateHealthBar(health, controls.HealthBarParent()));
}

void FallowmereSceneInstaller::Describe(engine::Fields& fields) {
    MapSceneInstaller::Describe(fields);
    fields("_spawnBots", _spawnBots);
    fields("_spawnMonsters", _spawnMonsters);
    // Each child must carry the point's component, so the parent should hold nothing but points.
    // Three children add three entries, in the order that Children gives them.
    for (const engine::Object* point : ChildrenOf(fields, "_walkingPoints"))
        _places.walkingPoints->emplace_back(point->Require<WalkingPoint>());
    for (const engine::Object* point : ChildrenOf(fields, "_roadPoints"))
        _places.roadPoints.emplace_back(point->Require<RoadPoint>());
    // Spawn points are kept as plain objects, so these children need no particular component.
    for (engine::Object* point : ChildrenOf(fields, "_monsterSpawnPoints"))
        _places.enemySpawnPoints.emplace_back(point);
}

} // namespace Code::Infrastructure
