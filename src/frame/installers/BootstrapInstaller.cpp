/*
 * Composes the game: makes its services, canvases and windows and binds them by type, so that
 * later steps can fetch them with Get. InstallBindings runs the steps in dependency order, from
 * data and saves through assets, ads and input to windows and player services. Where an object
 * needs something that is made after it, it is created first and connected later through
 * Construct. Some objects are also registered with the cleanup service as they are made.
 */
#include "frame/installers/BootstrapInstaller.h"

#include "actors/bots/targets/DamagableTargetsService.h"
#include "actors/interactions/VehicleInteractionService.h"
#include "actors/navigation/BakingNavMeshService.h"
#include "actors/routes/RouteServices.h"
#include "engine/host/DataFolder.h"
#include "engine/host/Preferences.h"
#include "engine/scene/Fields.h"
#include "frame/ads/AdsService.h"
#include "frame/ads/PlaygapAdsService.h"
#include "frame/analytics/AnalyticsService.h"
#include "frame/factories/AssetProvider.h"
#include "frame/factories/BuildingsFactory.h"
#include "frame/factories/FXFactory.h"
#include "frame/factories/GameFactory.h"
#include "frame/factories/InventoryObjectsFactory.h"
#include "frame/factories/ProjectilesFactory.h"
#include "frame/factories/WeaponsFactory.h"
#include "frame/input/InputService.h"
#include "frame/saves/JSONDataService.h"
#include "frame/saves/SavePersistentObjectsService.h"
#include "frame/startup/LoadingCurtain.h"
#include "frame/startup/SceneLoader.h"
#include "frame/states/GameStateMachine.h"
#include "frame/staticdata/ColorStaticData.h"
#include "player/character/PlayerDeathService.h"
#include "player/offers/WeaponsDataService.h"
#include "player/weapons/WeaponModeService.h"
#include "sdk/AnalyticsSdk.h"
#include "sdk/AttributionSdk.h"
#include "sdk/MediationSdk.h"
#include "sdk/OfflineAdsSdk.h"
#include "sdk/SocialSdk.h"
#include "ui/UIFactory.h"
#include "ui/badges/IndicatorsService.h"
#include "ui/hud/ConsumableUI.h"
#include "ui/hud/Crosshair.h"
#include "ui/hud/GameWindowsCanvas.h"
#include "ui/hud/InteractionsUI.h"
#include "ui/hud/JoystickCanvas.h"
#include "ui/hud/PlayerControlCanvas.h"
#include "ui/hud/PlayerDeathScreen.h"
#include "ui/inventory/InventoryWindow.h"
#include "ui/popups/AdTimerPopup.h"
#include "ui/popups/FailedAdUI.h"
#include "ui/quests/QuestsWindow.h"
#include "ui/weapons/GravityGunUI.h"
#include "ui/weapons/WeaponButtonsBottomUI.h"
#include "ui/weapons/WeaponUI.h"
#include "ui/windows/SideWindowService.h"
#include "world/maps/MapCleanupService.h"
#include "world/money/ConsumablesService.h"
#include "world/property/PlayerPropertyData.h"
#include "world/quests/QuestsService.h"
#include "world/rewards/RewardEffectService.h"
#include "world/spawning/InventorySpawningService.h"

namespace Code::Infrastructure {

using namespace Logic;
using namespace Services;
using namespace UI;

namespace {

constexpr auto PlayerID = "Player";

// Reads a required asset and copies its content out, so the copy lives on its own after the handle
// goes. T must be copy-assignable.
template <class T>
void CopyAsset(engine::Fields& fields, std::string_view name, T& copy) {
    engine::Asset<T> asset;
    fields.Required(name, asset);
    copy = *asset;
}

} // namespace

// Removes services from the back, so those added last go first. Later services hold references to
// earlier ones, and this order keeps those valid while a service is being destroyed.
BootstrapInstaller::~BootstrapInstaller() {
    while (!_services.empty())
        _services.pop_back();
}

void BootstrapInstaller::Describe(engine::Fields& fields) {
    fields.Required("_loadingCurtainPrefab", _loadingCurtainPrefab);
    fields.Required("_coroutineRunnerPrefab", _coroutineRunnerPrefab);
    fields.Required("_joystickCanvasPrefab", _joystickCanvasPrefab);
    fields.Required("_playerControlCanvasPrefab", _playerControlCanvasPrefab);
    fields.Required("_gameWindowsCanvasPrefab", _gameWindowsCanvasPrefab);
    fields.Required("_overlayEffectsCanvasPrefab", _overlayEffectsCanvasPrefab);
    fields.Required("_consumableUIPrefab", _consumableUIPrefab);
    fields.Required("_playerDeathScreenPrefab", _playerDeathScreenPrefab);
    fields.Required("_gravityGunUIPrefab", _gravityGunUIPrefab);
    fields.Required("_weaponUIPrefab", _weaponUIPrefab);
    fields.Required("_weaponButtonsBottomUIPrefab", _weaponButtonsBottomUIPrefab);
    fields.Required("_interactionsUIPrefab", _interactionsUIPrefab);

    // These are copied into one _staticData value, which BindStaticData later moves away.
    CopyAsset(fields, "_fallowmereStaticData", _staticData.fallowmere);
    CopyAsset(fields, "_buildingsStaticData", _staticData.buildings);
    CopyAsset(fields, "_inventoryStaticData", _staticData.inventory);
    CopyAsset(fields, "_mapsStaticData", _staticData.maps);
    CopyAsset(fields, "_projectilesData", _staticData.projectiles);
    CopyAsset(fields, "_weaponsOfferData", _staticData.weaponsOffer);
    CopyAsset(fields, "_questsStaticData", _staticData.quests);
    // Kept as a handle, not copied; BindAds reads it later.
    fields.Required("_adSettings", _adSettings);
}

// The order matters: a step can Get only what was bound before it. BindStateMachine needs the
// curtain and the input service from BindInput, and BindWeaponButtons needs the inventory window
// and the weapon mode. Move a step only after checking each Get in it.
void BootstrapInstaller::InstallBindings() {
    // The services belong to this object, and its destructor ends them, so it has to survive scene
    // changes.
    GetObject().KeepAcrossLoads();
    BindFoundations();
    BindStaticData();
    BindProgress();
    BindAssets();
    BindAds();
    // Has to precede BindSandbox, whose factories and services take it.
    Bind<IGameFactory>(Make<GameFactory>(Get<IAssetProvider>()));
    BindInput();
    BindFactories();
    BindStateMachine();
    BindCanvases();
    BindSandbox();
    BindSideWindows();
    BindPlayerServices();
    BindInventoryWindow();
    BindQuestsWindow();
    BindWeaponButtons();
    BindInteractions();
}

// The cleanup service is made this early because several later steps register with it. No step
// here binds an sdk interface, so those have to be available beforehand.
void BootstrapInstaller::BindFoundations() {
    StaticData::ColorStaticData::Initialize();
    Bind<IAnalyticsService>(Make<AnalyticsService>(Get<sdk::IAnalyticsSdk>()));
    Bind<IMapCleanupService>(Make<MapCleanupService>());
    Get<IMapCleanupService>().AddCleanable(Bind<IDamagableTargetsService>(Make<DamagableTargetsService>()));
    Bind<IPersistentDataService>(Make<JSONDataService>(GetEngine().Get<engine::DataFolder>()));
}

void BootstrapInstaller::BindStaticData() {
    // Moves the copied data out of _staticData, which is spent afterwards, so this step can run
    // only once.
    auto& staticData =
        Bind<IStaticDataService>(Make<StaticDataService>(GetEngine().GetContent(), std::move(_staticData)));
    // Loaded before anything reads from it; FallowmereData and QuestsStaticData are asked for soon
    // afterwards.
    staticData.Load();
    // Bound as const, so those who fetch it can read but not change it.
    Bind<const StaticData::FallowmereStaticData>(staticData.FallowmereData());
}

void BootstrapInstaller::BindProgress() {
    Bind<Data::PlayerPropertyData>(Make<Data::PlayerPropertyData>(PlayerID));
    Bind<IIndicatorsService>(Make<IndicatorsService>(Get<IPersistentDataService>()));
    // Hidden from the start; RewardEffectService receives it later.
    Bind<OverlayEffectsCanvas>(Instantiate<OverlayEffectsCanvas>(_overlayEffectsCanvasPrefab)).Hide();
    Bind<IConsumablesService>(Make<ConsumablesService>(Get<IPersistentDataService>()));
    // Comes last because it takes the consumables service bound just above.
    Bind<IQuestsService>(Make<QuestsService>(Get<IPersistentDataService>(),
                                             Get<IStaticDataService>().QuestsStaticData(), Get<IConsumablesService>(),
                                             Get<IAnalyticsService>()));
}

void BootstrapInstaller::BindAssets() {
    Bind<IAssetProvider>(Make<AssetProvider>(GetEngine().GetScene()));
    Bind<IFXFactory>(Make<FXFactory>(Get<IAssetProvider>()));
    // Kept in a member rather than bound: BindFactories alone uses it, to make the weapons
    // factory.
    _projectilesFactory =
        &Make<ProjectilesFactory>(Get<IAssetProvider>(), Get<IStaticDataService>(), Get<IFXFactory>());
    Bind<ICoroutineRunner>(Instantiate<CoroutineRunner>(_coroutineRunnerPrefab));
}

// The offline service is made and initialised first because AdsService receives it as its last
// argument. Each one is initialised before it is bound, so nobody can fetch it unprepared.
void BootstrapInstaller::BindAds() {
    auto& offlineAds =
        Make<PlaygapAdsService>(Get<sdk::IOfflineAdsSdk>(), _adSettings->APIKey, Get<IAnalyticsService>());
    offlineAds.Initialize();
    Bind<IPlaygapAdsService>(offlineAds);

    auto& ads =
        Make<AdsService>(Get<sdk::IMediationSdk>(), Get<sdk::IAttributionSdk>(), GetEngine().Get<engine::Preferences>(),
                         *_adSettings, Get<ICoroutineRunner>(), Get<IAnalyticsService>(), offlineAds);
    ads.Initialize();
    Bind<IAdsService>(ads);
}

void BootstrapInstaller::BindInput() {
    Bind<LoadingCurtain>(GetEngine().GetScene().InstantiateInjected(_loadingCurtainPrefab).Require<LoadingCurtain>());
    // Binds two things: the canvas under its own type, for the player death service, and its stick
    // as IJoystick, for the input service on the next line.
    Bind<IJoystick>(Bind<JoystickCanvas>(Instantiate<JoystickCanvas>(_joystickCanvasPrefab)).Joystick());
    Bind<IInputService>(Make<MobileInputService>(GetEngine(), Get<IJoystick>()));
}

void BootstrapInstaller::BindFactories() {
    // Dereferences the pointer that BindAssets set, so that step must have run.
    Bind<IWeaponsFactory>(Make<WeaponsFactory>(Get<IAssetProvider>(), Get<IStaticDataService>(), *_projectilesFactory,
                                               Get<ICoroutineRunner>()));
    Bind<IBuildingsFactory>(Make<BuildingsFactory>(Get<IAssetProvider>(), Get<IStaticDataService>()));
}

void BootstrapInstaller::BindStateMachine() {
    // Not bound; the state machine is its one user here.
    auto& sceneLoader = Make<SceneLoader>(GetEngine().GetScene(), Get<ICoroutineRunner>());
    Bind<GameStateMachine>(
        Make<GameStateMachine>(sceneLoader, Get<LoadingCurtain>(), Get<IInputService>(), Get<sdk::ISocialSdk>()));
}

// Makes the canvases and what hangs on them. The windows canvas is bound here but gets its
// Construct call in BindSideWindows, because it takes services that do not exist yet, such as the
// save service and the side window service.
void BootstrapInstaller::BindCanvases() {
    Bind<PlayerControlCanvas>(Instantiate<PlayerControlCanvas>(_playerControlCanvasPrefab))
        .Construct(Get<IInputService>());
    auto& windows = Bind<GameWindowsCanvas>(Instantiate<GameWindowsCanvas>(_gameWindowsCanvasPrefab));
    windows.Hide();

    // Bound ahead of the UI factory, which takes it as an argument.
    Bind<LSideWindowsUIRoot>(windows.GetLSideWindowsUIRoot());
    Bind<IUIFactory>(Make<UIFactory>(Get<IAssetProvider>(), Get<IStaticDataService>(), Get<LSideWindowsUIRoot>(),
                                     Get<IPersistentDataService>()));

    // Gets the Money value of the consumables service and is not bound, as no later step fetches
    // it.
    Instantiate<ConsumableUI>(_consumableUIPrefab, &windows.CurrencyCountersRoot())
        .Initialize(Get<IConsumablesService>().Money());
    // Made by the UI factory with the windows canvas, then handed the ads service, which BindAds
    // has to have bound.
    Bind<IAdTimerPopup>(Get<IUIFactory>().CreateAdTimerPopup(windows.GetObject())).Construct(Get<IAdsService>());
    Bind<IRewardEffectsService>(Make<RewardEffectService>(Get<OverlayEffectsCanvas>(), Get<IUIFactory>()));
    Bind<IPlayerDeathScreen>(Instantiate<PlayerDeathScreen>(_playerDeathScreenPrefab, &windows.GetObject()))
        .Initialize();
}

// Ends in a chain where each link takes the one before: objects factory, spawning, map saving,
// weapons data.
void BootstrapInstaller::BindSandbox() {
    Bind<IBakingNavMeshService>(Make<BakingNavMeshService>(Get<ICoroutineRunner>()));
    Bind<IWalkingStreetsService>(Make<WalkingStreetsService>());
    Bind<ICarRoadService>(Make<CarRoadService>());
    auto& factory = Bind<IInventoryObjectsFactory>(Make<InventoryObjectsFactory>(
        Get<IAssetProvider>(), Get<IInputService>(), Get<IWalkingStreetsService>(), Get<IFXFactory>(),
        Get<IWeaponsFactory>(), Get<IDamagableTargetsService>(), Get<IGameFactory>()));
    auto& spawning = Bind<IInventorySpawningService>(
        Make<InventorySpawningService>(GetEngine(), Get<IStaticDataService>(), factory, Get<ICoroutineRunner>(),
                                       Get<IDamagableTargetsService>(), Get<IGameFactory>(), Get<IInputService>()));
    Bind<ISavePersistentObjectsService>(
        Make<SavePersistentObjectsService>(GetEngine(), Get<IPersistentDataService>(), spawning, Get<IGameFactory>()));
    Bind<IWeaponsDataService>(Make<WeaponsDataService>(GetEngine().GetScene(), Get<IStaticDataService>(),
                                                       Get<IPersistentDataService>(),
                                                       Get<ISavePersistentObjectsService>()));
}

void BootstrapInstaller::BindSideWindows() {
    // The list is still empty here. BindInventoryWindow and BindQuestsWindow append to it, and
    // they cannot go first because their windows take this service in Construct.
    auto& sideWindows = Bind<ISideWindowService>(Make<SideWindowService>(_rSideWindows));
    // Completes the canvas made in BindCanvases, now that all of its services exist.
    Get<GameWindowsCanvas>().Construct(sideWindows, Get<ISavePersistentObjectsService>(), Get<GameStateMachine>(),
                                       Get<IAdsService>(), Get<IMapCleanupService>(), Get<IUIFactory>(),
                                       Get<IQuestsService>());
}

void BootstrapInstaller::BindPlayerServices() {
    // The crosshair comes first because the weapon mode service takes it, and the death service in
    // turn takes the weapon mode.
    auto& crosshair = Bind<ICrosshair>(Get<IUIFactory>().CreateCrosshair());
    auto& weaponMode = Bind<IWeaponModeService>(
        Make<WeaponModeService>(GetEngine(), Get<IWeaponsFactory>(), crosshair, Get<IFXFactory>()));
    Get<IMapCleanupService>().AddCleanable(weaponMode);
    Get<IMapCleanupService>().AddCleanable(Bind<IPlayerDeathService>(Make<PlayerDeathService>(
        Get<JoystickCanvas>(), Get<IPlayerDeathScreen>(), weaponMode, Get<ICoroutineRunner>())));
}

void BootstrapInstaller::BindInventoryWindow() {
    const auto& canvas = Get<GameWindowsCanvas>();
    InventoryWindow& window = *engine::Ref(Get<IUIFactory>().CreateInventoryWindow());
    // Designated initialisers have to follow the order in which the struct declares its fields, so
    // a new one goes in its declared place. Actions, failed-ad view and inventory button come from
    // the windows canvas, the jump button from the player control canvas.
    window.Construct({
        .staticData = Get<IStaticDataService>(),
        .spawning = Get<IInventorySpawningService>(),
        .uiFactory = Get<IUIFactory>(),
        .sideWindows = Get<ISideWindowService>(),
        .coroutineRunner = Get<ICoroutineRunner>(),
        .navMesh = Get<IBakingNavMeshService>(),
        .actions = canvas.GetInventoryActionsUI(),
        .jumpButton = Get<PlayerControlCanvas>().GetJumpButton(),
        .ads = Get<IAdsService>(),
        .weaponMode = Get<IWeaponModeService>(),
        .crosshair = Get<ICrosshair>(),
        .mapSave = Get<ISavePersistentObjectsService>(),
        .failedAd = canvas.GetFailedAdUI(),
        .analytics = Get<IAnalyticsService>(),
        .indicators = Get<IIndicatorsService>(),
        .inventoryButton = canvas.InventoryButton(),
    });
    // Bound under two types: the gravity gun asks for IInventory, the weapon button bar for the
    // InventoryWindow itself.
    Bind<IInventory>(Bind<InventoryWindow>(window));
    _rSideWindows.emplace_back(window);
}

void BootstrapInstaller::BindQuestsWindow() {
    QuestsWindow& window = *engine::Ref(Get<IUIFactory>().CreateQuestsWindow());
    // Uses the same quest data that the quests service was built with.
    window.Construct(Get<IQuestsService>(), Get<IStaticDataService>().QuestsStaticData(), Get<IUIFactory>(),
                     Get<ISideWindowService>(), Get<IAnalyticsService>(), Get<IRewardEffectsService>());
    _rSideWindows.emplace_back(Bind<QuestsWindow>(window));
}

// Gravity gun and weapon panel come before the bar, which takes both. All three are instantiated
// with the player control canvas and registered for cleanup.
void BootstrapInstaller::BindWeaponButtons() {
    engine::Object* canvas = &Get<PlayerControlCanvas>().GetObject();
    auto& gravityGun = Bind<IGravityGunUI>(Instantiate<GravityGunUI>(_gravityGunUIPrefab, canvas));
    gravityGun.Construct(Get<ISideWindowService>(), Get<IInventory>(), Get<ICrosshair>(), Get<IGameFactory>(),
                         Get<IBakingNavMeshService>(), Get<ICoroutineRunner>(), Get<IWeaponModeService>(),
                         Get<IPlayerDeathService>());
    Get<IMapCleanupService>().AddCleanable(gravityGun);

    auto& weapon = Bind<IWeaponUI>(Instantiate<WeaponUI>(_weaponUIPrefab, canvas));
    weapon.Construct(Get<IWeaponModeService>());
    Get<IMapCleanupService>().AddCleanable(weapon);

    auto& bar = Bind<WeaponButtonsBottomUI>(Instantiate<WeaponButtonsBottomUI>(_weaponButtonsBottomUIPrefab, canvas));
    bar.Construct(weapon, gravityGun, Get<InventoryWindow>(), Get<IAdsService>(), Get<IWeaponsDataService>(),
                  Get<IAnalyticsService>(), Get<ISideWindowService>(), Get<IPlayerDeathService>());
    Get<IMapCleanupService>().AddCleanable(bar);
}

// The vehicle services share one recipe, so another kind of vehicle needs one more line with its
// interface and class.
void BootstrapInstaller::BindInteractions() {
    Bind<IInteractionsUI>(Instantiate<InteractionsUI>(_interactionsUIPrefab));
    BindVehicleInteraction<ICarInteractionService, CarInteractionService>();
    BindVehicleInteraction<IHelicopterInteractionService, HelicopterInteractionService>();
    BindVehicleInteraction<IAirplaneInteractionService, AirplaneInteractionService>();
}

// Contract is the interface to bind, Service the class to make, which must accept these three
// arguments. The template is defined in this source file, so it can be instantiated only here.
template <class Contract, class Service>
void BootstrapInstaller::BindVehicleInteraction() {
    auto& service =
        Bind<Contract>(Make<Service>(Get<IInputService>(), Get<IWeaponModeService>(), Get<IPlayerDeathService>()));
    // Adds the service to the game loop state's tickables, so the state machine has to be bound
    // before.
    Get<GameStateMachine>().GetGameLoopState().AddTickable(service);
    Get<IMapCleanupService>().AddCleanable(service);
}

} // namespace Code::Infrastructure
