/*
 * Checks which instances the engine's container hands out during a run that goes from the menu
 * into a map and back. Resolve turns a list of contracts into bare addresses, so the tests compare
 * identity rather than content, and AsTickable finds the tickable side of a service for comparison
 * with the game loop's list. The second test lets a scene bind an input service of its own and
 * checks that the application's one returns once the binding object is gone.
 */
#include "actors/bots/targets/DamagableTargetsService.h"
#include "actors/interactions/VehicleInteractionService.h"
#include "actors/navigation/BakingNavMeshService.h"
#include "actors/routes/RouteServices.h"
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
#include "frame/installers/GameSceneInstaller.h"
#include "frame/saves/JSONDataService.h"
#include "frame/saves/SavePersistentObjectsService.h"
#include "frame/startup/CoroutineRunner.h"
#include "frame/startup/LoadingCurtain.h"
#include "frame/states/GameStateMachine.h"
#include "frame/staticdata/StaticDataService.h"
#include "player/character/PlayerDeathService.h"
#include "player/offers/WeaponsDataService.h"
#include "player/weapons/WeaponModeService.h"
#include "support/game/Play.h"
#include "ui/UIFactory.h"
#include "ui/badges/IndicatorsService.h"
#include "ui/hud/Crosshair.h"
#include "ui/hud/GameWindowsCanvas.h"
#include "ui/hud/InteractionsUI.h"
#include "ui/hud/JoystickCanvas.h"
#include "ui/hud/PlayerControlCanvas.h"
#include "ui/hud/PlayerDeathScreen.h"
#include "ui/inventory/InventoryWindow.h"
#include "ui/popups/AdTimerPopup.h"
#include "ui/quests/QuestsWindow.h"
#include "ui/weapons/GravityGunUI.h"
#include "ui/weapons/WeaponButtonsBottomUI.h"
#include "ui/weapons/WeaponUI.h"
#include "ui/windows/SideWindowService.h"
#include "world/money/ConsumablesService.h"
#include "world/property/PlayerPropertyService.h"
#include "world/quests/QuestsService.h"
#include "world/rewards/RewardEffectService.h"
#include "world/spawning/InventorySpawningService.h"

#include <gmock/gmock.h>

namespace {

using namespace Code::Infrastructure;
using namespace Code::Logic;
using namespace Code::Services;
using namespace Code::UI;
using testing::ElementsAre;

class CompositionRoot : public support::Play {
protected:
    // The pack expands to one container lookup for each contract, in the order given. The results
    // become void pointers so that unrelated types fit in one vector. A contract with nothing
    // bound gives null instead of failing, which the first test relies on.
    template <class... Contracts>
    std::vector<const void*> Resolve() {
        return {GetEngine().GetContainer().Resolve<Contracts>()...};
    }

    // Casts across from the contract to ITickable, which gives null if the instance behind the
    // contract doesn't implement it. The cast is needed because the address of an object seen
    // through one base may differ from its address seen through another.
    template <class Contract>
    ITickable* AsTickable() {
        return dynamic_cast<ITickable*>(&Get<Contract>());
    }
};

TEST_F(CompositionRoot, EveryContractHasOneInstanceForTheWholeRun) {
    // A lambda, so that the same list in the same order is resolved both before and after the map.
    // Each contract is thus compared with its own earlier address.
    const auto instances = [&] {
        return Resolve<IAnalyticsService, IMapCleanupService, IDamagableTargetsService, IPersistentDataService,
                       IStaticDataService, const Code::StaticData::FallowmereStaticData, Code::Data::PlayerPropertyData,
                       IIndicatorsService, OverlayEffectsCanvas, IConsumablesService, IQuestsService, IAssetProvider,
                       IFXFactory, ICoroutineRunner, IPlaygapAdsService, IAdsService, IGameFactory, LoadingCurtain,
                       JoystickCanvas, IJoystick, IInputService, IWeaponsFactory, IBuildingsFactory, GameStateMachine,
                       PlayerControlCanvas, GameWindowsCanvas, LSideWindowsUIRoot, IUIFactory, IAdTimerPopup,
                       IRewardEffectsService, IPlayerDeathScreen, IBakingNavMeshService, IWalkingStreetsService,
                       ICarRoadService, IInventoryObjectsFactory, IInventorySpawningService,
                       ISavePersistentObjectsService, IWeaponsDataService, ISideWindowService, ICrosshair,
                       IWeaponModeService, IPlayerDeathService, InventoryWindow, IInventory, QuestsWindow,
                       IGravityGunUI, IWeaponUI, WeaponButtonsBottomUI, IInteractionsUI, ICarInteractionService,
                       IHelicopterInteractionService, IAirplaneInteractionService>();
    };
    const std::vector<const void*> atStart = instances();
    // Without this check, contracts that are null both times would pass the comparison below.
    EXPECT_THAT(atStart, testing::Each(testing::NotNull()));
    // These two have no instance while the menu is up. The extra parentheses keep the comma
    // between the template arguments from splitting the macro's arguments.
    EXPECT_THAT((Resolve<IProjectilesFactory, IPlayerPropertyService>()), testing::Each(testing::IsNull()));

    StartMap(MapType::Meadow);
    QuitToMenu();
    EXPECT_EQ(instances(), atStart);
    // ElementsAre also fixes the order and the count, so a tickable left over from the map, or one
    // added twice, fails here.
    EXPECT_THAT(Get<GameStateMachine>().GetGameLoopState().Tickables(),
                ElementsAre(AsTickable<ICarInteractionService>(), AsTickable<IHelicopterInteractionService>(),
                            AsTickable<IAirplaneInteractionService>()));
    // A cast to a reference throws std::bad_cast if another class stands behind the contract, so
    // the test cannot go on with a null.
    const auto& windows = dynamic_cast<SideWindowService&>(Get<ISideWindowService>()).Windows();
    EXPECT_THAT(std::vector<WindowBase*>(windows.begin(), windows.end()),
                ElementsAre(&Get<InventoryWindow>(), &Get<QuestsWindow>()));
}

TEST_F(CompositionRoot, AScenesOwnInputServiceGoesWithIt) {
    const IInputService* ofApplication = &Get<IInputService>();
    engine::Object& installer = GetScene().Create("Installer");
    installer.Add<GameSceneInstaller>().BindInputService(Get<IJoystick>());
    EXPECT_NE(&Get<IInputService>(), ofApplication);
    installer.Destroy();
    // The application's service is expected back one step after the installer is destroyed, not
    // within the Destroy call itself.
    Player().Step();
    EXPECT_EQ(&Get<IInputService>(), ofApplication);
}

} // namespace
