/*
 * Plays through the inventory window and checks what it does to the weapon in hand, the ghost, the
 * tiles, the badges and the pictures. Tests act through taps and the play helpers, then read the
 * outcome from the window, the services and the analytics events. Some rewrite the static-data
 * catalogue in place, and the window takes that up only when `InitializeItems` is called, followed
 * by a frame.
 */
#include "ui/inventory/InventoryWindow.h"
#include "engine/render/Rendering.h"
#include "engine/ui/Rect.h"
#include "frame/saves/SavePersistentObjectsService.h"
#include "frame/staticdata/StaticDataService.h"
#include "player/character/PlayerCharacter.h"
#include "player/weapons/BaseWeapon.h"
#include "player/weapons/UnitWeaponsService.h"
#include "player/weapons/WeaponModeService.h"
#include "ui/badges/IndicatorUI.h"
#include "ui/hud/GameWindowsCanvas.h"
#include "ui/inventory/InventoryItemUI.h"
#include "world/SandboxTest.h"

namespace {

using namespace Code::Logic;
using namespace Code::UI;
using Code::Services::IStaticDataService;
using testing::Contains;
using testing::ElementsAre;
using Tab = InventoryTabType;

class Inventory : public support::SandboxTest {
protected:
    InventoryWindow& Window() { return Get<InventoryWindow>(); }
    WeaponModeState Mode() { return Get<IWeaponModeService>().CurrentState(); }

    // Empty hands give an empty string, so tests can compare without a null check.
    std::string WeaponInHand() {
        const BaseWeapon* weapon = Hero().WeaponsService()->CurrentWeapon();
        return weapon ? weapon->Id() : "";
    }
};

TEST_F(Inventory, TheWeaponsTabArmsAndDisarms) {
    using enum WeaponModeState;
    int removals = 0;
    const auto counting = Window().RemovedWeapon.Subscribe([&] { ++removals; });
    // The sofa brings up a ghost and the spawn actions first, so that their absence after picking
    // the weapon means something.
    SelectItem(Tab::Interior, "Sofa");
    SelectItem(Tab::Weapons, "M15");
    EXPECT_EQ(WeaponInHand(), "M15");
    EXPECT_EQ(Mode(), EnabledPreview);
    EXPECT_FALSE(Window().Ghost());
    EXPECT_FALSE(Player().IsShown("InventoryActions"));
    EXPECT_THAT(TakeEvents(), Contains(R"(InventorySelected {"Tab_Weapon":"M15"})"));
    Player().Shot("WeaponsTab");
    CloseInventory();
    // The weapon is only previewed while the window is open, and closing it hands the weapon over
    // for use.
    EXPECT_EQ(Mode(), EnabledShown);

    OpenInventory();
    EXPECT_EQ(Mode(), EnabledPreview);
    EXPECT_TRUE(Player().IsShown("M15/Selected"));
    SelectTab(Tab::Interior);
    CloseInventory();
    // Puts the weapon away from outside the window. It is still equipped, so opening gives the
    // hidden state for an equipped weapon, and closing has to bring back `DisabledShown` instead
    // of arming him.
    Get<IWeaponModeService>().ChangeStateTo(DisabledShown, false);
    OpenInventory();
    EXPECT_EQ(Mode(), DisabledHiddenEquipped);
    CloseInventory();
    EXPECT_EQ(Mode(), DisabledShown);

    // Starts the count afresh, so that it covers only the removal that "None" causes, which must
    // be announced exactly once.
    removals = 0;
    SelectItem(Tab::Weapons, "None");
    CloseInventory();
    EXPECT_EQ(removals, 1);
    EXPECT_EQ(WeaponInHand(), "");
    EXPECT_EQ(Mode(), DisabledHiddenNotEquipped);
}

TEST_F(Inventory, AWeaponFromAnOfferLeavesTheWindowAsItWas) {
    std::vector<std::string> unlocked;
    const auto noting = Window().UnlockedWeapon.Subscribe([&](const std::string& id) { unlocked.push_back(id); });
    SelectTab(Tab::Interior);
    // Remove mode is the state that the offer must not disturb: the remove button stays, and the
    // ghost still exists but is inactive.
    Player().Tap("RemoveMode");
    Window().OnSelectedWeaponFromOffer("SCAR");
    EXPECT_TRUE(Player().IsShown("InventoryActions/Remove"));
    EXPECT_FALSE(Window().Ghost()->ActiveSelf());

    CloseInventory();
    // The second offer arrives with the window closed. He gets the weapon, yet the window does not
    // open and no ghost appears.
    Window().OnSelectedWeaponFromOffer("M15");
    EXPECT_EQ(WeaponInHand(), "M15");
    EXPECT_FALSE(Window().IsOpened() || Window().Ghost() || Player().IsShown("InventoryActions"));
    EXPECT_THAT(unlocked, ElementsAre("SCAR", "M15"));
    // Each offered weapon is entered in the save data with a count of 1, in the order of the
    // offers.
    EXPECT_THAT(Get<Code::Services::ISavePersistentObjectsService>().SavedMapData()->InventoryRewardsData.WatchedRvData,
                ElementsAre(testing::FieldsAre("SCAR", 1), testing::FieldsAre("M15", 1)));
    OpenInventory();
    // Nobody tapped the sofa: it was selected along with the Interior tab, and neither offer has
    // moved that selection.
    EXPECT_TRUE(Player().IsShown("Sofa/Selected"));
}

TEST_F(Inventory, AGhostKeepsTheLastTurnButABuildingFacesTheCamera) {
    using support::IsNear;
    // Asks the window for its ghost anew each time, since selecting another item may replace it.
    const auto forward = [&] { return Window().Ghost()->Forward(); };
    SelectItem(Tab::Vehicles, "Hatchback");
    const engine::Vec3 ahead = forward();
    Player().Tap("TurnRight");
    const engine::Vec3 turned = forward();
    // A dot product of 0 between the two directions means a quarter turn, to either side.
    EXPECT_NEAR(glm::dot(ahead, turned), 0, 1e-3f);
    SelectItem(Tab::Vehicles, "Saloon");
    EXPECT_THAT(forward(), IsNear(turned));

    SelectItem(Tab::Buildings, "Cottage");
    const engine::Vec3 facing = forward();
    Player().Tap("TurnLeft");
    EXPECT_THAT(forward(), testing::Not(IsNear(facing)));
    // The cottage was turned by hand, but the next building ignores that and faces as the cottage
    // did at first.
    SelectItem(Tab::Buildings, "Grocery");
    EXPECT_THAT(forward(), IsNear(facing));
    // For an item that is not a building the last direction carries over again, and that is now
    // the grocery's.
    SelectItem(Tab::Interior, "Sofa");
    EXPECT_THAT(forward(), IsNear(facing));
}

TEST_F(Inventory, AMachineIsReportedAsAVehicleOfItsOwnTab) {
    std::vector<std::pair<InventoryObjectType, std::string>> spawned;
    const auto noting = InventoryWindow::SpawnedObject.Subscribe(
        [&](InventoryObjectType type, const std::string& id) { spawned.emplace_back(type, id); });
    SelectTab(Tab::Machinery);
    // The badge for new content stays on the tile while the tab is merely open. Spawning the item
    // is what clears it, as the last check shows.
    EXPECT_TRUE(Player().IsShown("Crane/IndicatorUI"));
    // Drops the events from opening the tab, so that the later check sees only what `Spawn`
    // caused.
    TakeEvents();
    Spawn(Tab::Machinery, "Crane");
    // The announced type is `Vehicle`, while the analytics event keeps the Machinery tab.
    // `ElementsAre` also fails if the spawn is announced twice.
    EXPECT_THAT(spawned, ElementsAre(testing::Pair(InventoryObjectType::Vehicle, "Crane")));
    EXPECT_THAT(TakeEvents(), Contains(R"(InventorySpawned {"Tab_Machinery":"Crane"})"));
    EXPECT_FALSE(Player().IsShown("Crane/IndicatorUI"));
}

TEST_F(Inventory, ScrollingReachesTheLastTileAndStopsThere) {
    const auto& last = Get<IStaticDataService>().InventoryStaticData().InteriorDatas.back();
    SelectItem(Tab::Interior, last.ID);
    // The list is already at its last tile, so these flicks pull beyond the end. The wait lets any
    // remaining motion die down before the tile has to be tappable.
    for (int flick = 0; flick < 3; ++flick)
        Player().Drag("Items", {0, 200});
    Player().Wait(2);
    EXPECT_TRUE(Player().CanTap("Items/" + last.ID));
    // The exact height depends on the Interior catalogue, so a change in its number of tiles can
    // change this value.
    EXPECT_EQ(Player().Find("Items/Content").Require<engine::Rect>().Size().y, 7050);
    SelectTab(Tab::Buildings);
    // The scroll position must not carry over: the cottage can be tapped straight after the switch
    // from the far end of another tab.
    EXPECT_TRUE(Player().CanTap("Items/Cottage"));
}

TEST_F(Inventory, TilesFollowTheMapAndTheCatalogue) {
    auto& catalogue = Get<IStaticDataService>().InventoryStaticData();
    // Two characters more than the window keeps. `InitializeItems` trims the catalogue itself,
    // which is why the size is read from there below.
    catalogue.CharactersDatas.assign(8, {"Somebody"});
    // The loaded map is Fallowmere, so the item limited to Meadow must get no tile, while the one
    // that lists both maps does.
    catalogue.InteriorDatas = {{.ID = "Elsewhere", .UsedOnCertainMaps = true, .Maps = {MapType::Meadow}},
                               {"Here", "Furniture/Sofa", {}, 0, true, {MapType::Meadow, MapType::Fallowmere}}};
    Window().InitializeItems();
    Player().Step();
    EXPECT_EQ(catalogue.CharactersDatas.size(), 6u);

    // Emptied without another `InitializeItems`, so selecting the tab has to cope with having no
    // item to make a ghost from.
    catalogue.CharactersDatas.clear();
    SelectTab(Tab::Interior);
    EXPECT_TRUE(Player().IsShown("Here/Selected"));
    EXPECT_FALSE(Player().IsShown("Elsewhere"));
    SelectTab(Tab::Characters);
    EXPECT_FALSE(Window().Ghost());
}

TEST_F(Inventory, NoBadgeStaysForNewItemsThatTheMapDoesNotOffer) {
    auto& catalogue = Get<IStaticDataService>().InventoryStaticData();
    // Offers a single new enemy on the given map, rebuilds the tiles and counts the badges in the
    // windows' canvas. Those under the quests' root are subtracted, because they have nothing to
    // do with the inventory.
    const auto badgesOnceOfferedOn = [&](MapType map) {
        catalogue.EnemiesDatas = {{.ID = "Ogre", .UsedOnCertainMaps = true, .Maps = {map}, .IsNewContent = true}};
        Window().InitializeItems();
        Player().Step();
        const auto& canvas = Get<GameWindowsCanvas>();
        return canvas.GetObject().GetAllInChildren<IndicatorUI>().size() -
               canvas.QuestsIndicatorRoot().Children().size();
    };
    // Empties the other lists that could bring badges of their own, so that the ogre accounts for
    // the whole count.
    catalogue.AlliesDatas = catalogue.MachineryDatas = catalogue.InteriorDatas = {};
    // On the tile, the tab and the inventory button.
    EXPECT_EQ(badgesOnceOfferedOn(MapType::Fallowmere), 3u);
    EXPECT_EQ(badgesOnceOfferedOn(MapType::Meadow), 0u);
    // Going back to the first map shows that badges return after being cleared and do not pile up
    // over the rebuilds: 3 again, not 6.
    EXPECT_EQ(badgesOnceOfferedOn(MapType::Fallowmere), 3u);
}

TEST_F(Inventory, ItsPicturesAreMadeAFewInEachFrame) {
    auto& rendering = GetEngine().Get<engine::Rendering>();
    // Counts over the whole Interior catalogue, including items whose tiles are scrolled out of
    // sight.
    const auto painted = [&] {
        return std::ranges::count_if(Get<IStaticDataService>().InventoryStaticData().InteriorDatas,
                                     [&](const auto& item) { return rendering.HasTextureOf(item.Icon); });
    };
    // Draws another tab first, so that no Interior picture has been made when the count begins.
    SelectTab(Tab::Buildings);
    rendering.Capture();
    SelectTab(Tab::Interior);
    // A frame leaves out the pictures that it has not got, and the next makes a few of them before it draws.
    rendering.Capture(3);
    EXPECT_EQ(painted(), 0);
    rendering.Capture(3);
    // The bounds are ranges because the size of a batch may vary. The upper ones matter most:
    // making the whole tab's pictures in one frame would break them.
    EXPECT_THAT(painted(), testing::AllOf(testing::Ge(1), testing::Le(3)));
    rendering.Capture();
    EXPECT_THAT(painted(), testing::AllOf(testing::Ge(12), testing::Le(16)));
}

} // namespace
