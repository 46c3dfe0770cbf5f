/*
 * Builds, furnishes, unlocks, saves and loads in the town square through the inventory, and
 * compares the screen with what the spawning service holds. A ghost shows where the chosen item
 * would go, green where it fits and red where it does not. Detour tells from the walking paths
 * whether a house stands on the site. The save test takes plain copies of ids and poses, so that
 * it can compare the placed objects across a load.
 */
#include "engine/host/DataFolder.h"
#include "engine/navigation/Navigation.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/effects/SpriteRenderer.h"
#include "frame/saves/JSONDataService.h"
#include "frame/saves/SavedMapData.h"
#include "player/camera/PlayerCamera.h"
#include "support/game/Play.h"
#include "ui/inventory/InventoryItemUI.h"
#include "ui/inventory/InventoryWindow.h"
#include "ui/popups/SaveProgressUI.h"
#include "world/buildings/Building.h"
#include "world/spawning/InventorySpawningService.h"

namespace {

using Code::Services::IInventorySpawningService;
using Code::UI::InventoryItemUI;
using Code::UI::InventoryWindow;
using engine::Object;
using engine::Vec3;
using support::IsNear;
using support::Play;
using testing::Contains;
using testing::IsEmpty;
using testing::SizeIs;
using Tab = Code::UI::InventoryTabType;

// The open part of the town square.
const Vec3 Stand{0, 0, -35};
// 15 in front of Stand, where a house fits; a ghost aimed only 4 in front is refused.
const Vec3 Site{0, 0, -20};

engine::Color ColorOf(const Object& object) {
    return object.GetInChildren<engine::MeshRenderer>()->DrawnMaterial(0).baseColor;
}

bool IsGreen(const Object& object) {
    return ColorOf(object).g > ColorOf(object).r;
}

// Equal red and green count as neither, so an untinted grey object is not red.
bool IsRed(const Object& object) {
    return ColorOf(object).r > ColorOf(object).g;
}

/// How much longer than the straight line the way across the site is.
float Detour(engine::Engine& engine) {
    // The way runs from x = -12 to 12, which is 24 in a straight line. A path of 27 round a house
    // gives a detour of 3, and a clear site gives about 0.
    const Vec3 across{12, 0, 0};
    const engine::NavPath path = engine.Get<engine::Navigation>().CalculatePath(Site - across, Site + across);
    EXPECT_TRUE(path.IsComplete());
    float length = 0;
    for (std::size_t corner = 1; corner < path.corners.size(); ++corner)
        length += glm::distance(path.corners[corner - 1], path.corners[corner]);
    return length - 2 * across.x;
}

TEST_F(Play, BuildAndFurnish) {
    StartQuietTown();
    const auto& spawning = Get<IInventorySpawningService>();
    const auto& window = Get<InventoryWindow>();
    Teleport(Stand);
    EXPECT_LT(Detour(GetEngine()), 0.1f);

    SelectItem(Tab::Buildings, "Cottage");
    EXPECT_TRUE(Player().CanTap("Stick"));
    EXPECT_FALSE(Player().IsShown("JumpButton"));
    AimGhostAt(Stand + Vec3(0, 0, 4));
    EXPECT_TRUE(IsRed(*window.Ghost()));
    // Tapped in spite of the red ghost: the message must come up and nothing be placed.
    Player().Tap("Spawn");
    EXPECT_TRUE(Player().IsShown("NoRoom"));
    EXPECT_THAT(spawning.PersistentBuildings(), IsEmpty());
    Player().Shot("GhostBlocked");
    Player().WaitUntil([&] { return !Player().IsShown("NoRoom"); }, 3.6, "the message to fade");

    AimGhostAt(Site);
    EXPECT_GT(HeroCamera().GetObject().Position().x, HeroPosition().x + 0.2f) << "He hides what he places";
    EXPECT_TRUE(IsGreen(*window.Ghost()));
    EXPECT_THAT(window.Ghost()->Forward(), IsNear({0, 0, -1}));
    const auto& arrows = *window.Ghost()->GetInChildren<engine::SpriteRenderer>();
    EXPECT_TRUE(arrows.IsActiveAndEnabled());
    EXPECT_FLOAT_EQ(arrows.Size().x, 10 * 1.28f);
    EXPECT_LT(arrows.GetObject().Position().z, Site.z - 5);
    Player().Shot("GhostHouse");

    TakeEvents();
    // Held as a Ref, which tells later on that the house is gone.
    const engine::Ref house = Spawn(Tab::Buildings, "Cottage", Site);
    // The house may end up as much as 1 away from the site, so the rest is measured from where it
    // really stands.
    const Vec3 room = house->Position();
    EXPECT_THAT(room, IsNear(Site, 1));
    EXPECT_THAT(TakeEvents(), Contains(R"(InventorySpawned {"Tab_Building":"Cottage"})"));
    Player().Wait(0.5);
    EXPECT_GT(Detour(GetEngine()), 2);

    CloseInventory();
    EXPECT_FALSE(window.Ghost());
    Player().Shot("HousePlaced");
    WalkTo(room + Vec3(0, 0, -8));
    WalkTo(room + Vec3(0, 0, -2));
    SelectItem(Tab::Interior, "Sofa");
    EXPECT_THAT(window.Ghost()->Forward(), IsNear({0, 0, -1}));
    Player().Tap("TurnRight");
    // A quarter turn takes -z to -x. TurnLeft undoes it, so the sofa is placed facing as at first.
    EXPECT_THAT(window.Ghost()->Forward(), IsNear({-1, 0, 0}));
    Player().Tap("TurnLeft");
    const engine::Ref sofa = Spawn(Tab::Interior, "Sofa", room + Vec3(0, 0, 3));

    // Turns the ghost away from the new sofa. As it fits there, the refusal that follows comes
    // from the recharge and not from lack of room.
    Player().DragView({160, 0}, 0.1);
    ASSERT_TRUE(window.GhostFits());
    Player().Tap("Spawn");
    EXPECT_EQ(Player().TextOf("Recharge"), "Please wait 0:01");
    EXPECT_THAT(spawning.PersistentInterior(), SizeIs(1));
    Player().Shot("CoolDown");

    EXPECT_TRUE(Player().IsShown("Bookcase/IndicatorUI"));
    const engine::Ref bookcase = Spawn(Tab::Interior, "Bookcase", room + Vec3(2.4f, 0, 2.4f));
    EXPECT_FALSE(Player().IsShown("Bookcase/IndicatorUI"));
    EXPECT_FALSE(Player().IsShown("Recharge"));
    SelectItem(Tab::Interior, "Armchair");
    AimGhostAt(room + Vec3(1, 0, 1));
    // Furniture belongs to the house it stands in, and removing the house below takes both pieces
    // with it. An Up().y above 0.99 allows a tilt of about 8 degrees.
    for (const Object* piece : {sofa, bookcase}) {
        EXPECT_TRUE(piece->IsWithin(*house));
        EXPECT_NEAR(piece->Position().y, room.y, 0.1f);
        EXPECT_GT(piece->Up().y, 0.99f);
    }
    Player().Shot("Furnishing");

    Player().Tap("RemoveMode");
    EXPECT_FALSE(Player().IsShown("ItemPanel"));
    // Remove mode keeps the ghost but switches it off, whereas closing the inventory drops it.
    EXPECT_FALSE(window.Ghost()->ActiveSelf());
    LookAt(sofa->Position() + Vec3(0, 0.5f, 0));
    EXPECT_TRUE(IsRed(*sofa));
    // The object looked at is the one in red: the sofa from indoors, and the house from outside.
    EXPECT_FALSE(IsRed(*house));
    WalkTo(room + Vec3(0, 0, -14));
    LookAt(room + Vec3(4, 2, -5));
    EXPECT_FALSE(IsRed(*sofa));
    EXPECT_TRUE(IsRed(*house));
    Player().Shot("RemoveMode");
    Player().Tap("Remove");
    Player().Wait(0.5);
    EXPECT_FALSE(house || sofa || bookcase);
    EXPECT_THAT(spawning.PersistentBuildings(), IsEmpty());
    EXPECT_THAT(spawning.PersistentInterior(), IsEmpty());
    EXPECT_LT(Detour(GetEngine()), 0.1f);

    Player().Tap("MenuButton");
    EXPECT_FALSE(window.IsOpened());
    EXPECT_TRUE(Player().IsShown("JumpButton"));
}

TEST_F(Play, UnlockByAds) {
    StartQuietTown();
    const auto& window = Get<InventoryWindow>();
    SelectTab(Tab::Interior);
    EXPECT_FALSE(Player().IsShown("AdCountdown"));
    const auto& tile = Player().ScrollTo("Items/Television").Require<InventoryItemUI>();

    Player().Tap(tile);
    CloseAd();
    // An ad closed early adds nothing, so the loop below still begins at 1/3.
    EXPECT_EQ(tile.RvWatched(), 0);
    TakeEvents();
    // The tile takes three ads. After the first two the item stays locked, with no ghost to place;
    // the third is watched outside the loop because it changes all of that.
    for (const char* count : {" 1/3", " 2/3"}) {
        Player().Tap(tile);
        WatchAd();
        EXPECT_EQ(Player().TextOf("Locked/Count"), count);
        EXPECT_FALSE(window.Ghost());
        EXPECT_FALSE(Player().IsShown("Spawn"));
    }
    EXPECT_THAT(TakeEvents(), Contains(testing::HasSubstr("Inventory_Television")));
    Player().Shot("LockedTile");
    Player().Tap(tile);
    WatchAd();
    EXPECT_FALSE(Player().IsShown("Television/Lock"));
    EXPECT_FALSE(Player().IsShown("Locked"));
    EXPECT_TRUE(Player().CanTap("Spawn"));
    ASSERT_TRUE(window.Ghost());
    EXPECT_EQ(window.Ghost()->Name(), "Television");

    Player().Tap("Inventory/Close");
    // The inventory showed no countdown when opened at the start. After 242 s of real time it
    // does, and once that ad is watched, opening it again soon shows none.
    Player().WaitUntil([&] { return GetEngine().Time().RealNow() > 242; }, 242);
    Player().Tap("InventoryButton");
    Player().Wait(1.2);
    EXPECT_EQ(Player().TextOf("AdCountdown/Seconds"), "2");
    EXPECT_FALSE(StandIns().IsAdShowing());
    Player().ShotAtEverySize("AdCountdown");
    WatchAd();
    CloseInventory();
    Player().Tap("InventoryButton");
    Player().Wait(0.5);
    EXPECT_FALSE(Player().IsShown("AdCountdown"));

    _options.ads = sdk::AdSupply::For(sdk::AdsMode::None);
    Restart();
    StartQuietTown();
    SelectTab(Tab::Interior);
    Player().Tap(Player().ScrollTo("Items/Television"));
    Player().WaitFor("FailedAdPopup/Apply");
    Player().Tap("FailedAdPopup/Apply");
    // Starts from nought: the ad that failed does not count, nor do those watched before the
    // restart.
    EXPECT_EQ(Player().TextOf("Locked/Count"), " 0/3");
}

/// A placed object as it is to be found again.
struct Kept {
    // Copies, not pointers, so they can still be compared once the objects themselves are gone.
    std::string id, localId;
    engine::Pose pose;
};

// Buildings come first and then the interior, each in the service's order. SaveAndLoad compares by
// index and so relies on loading to keep that order.
std::vector<Kept> KeptObjects(const IInventorySpawningService& spawning) {
    std::vector<Kept> kept;
    for (const auto* list : {&spawning.PersistentBuildings(), &spawning.PersistentInterior()})
        for (const Code::Logic::IPersistentObject* object : *list)
            kept.push_back({object->Id(), object->LocalId(), object->GameObject()->WorldPose()});
    return kept;
}

TEST_F(Play, SaveAndLoad) {
    int saves = 0;
    const auto counting = Code::UI::SaveProgressUI::ProgressSaved.Subscribe([&] { ++saves; });
    StartQuietTown();
    Teleport(Stand);
    const Vec3 room = Spawn(Tab::Buildings, "Cafe", Site).Position();
    Spawn(Tab::Interior, "Plant", Stand + Vec3(4, 0, 6));
    Teleport(room + Vec3(0, 0.1f, -2));
    // Turns the fridge, so that a rotation lost in the save would show.
    Player().Tap("TurnRight");
    Spawn(Tab::Interior, "Fridge", room + Vec3(1, 0, 2));
    // One ad of three, so that a half-finished unlock is saved as well.
    Player().Tap(Player().ScrollTo("Items/Television"));
    WatchAd();
    SaveGame();
    EXPECT_EQ(saves, 1);
    const std::vector<Kept> before = KeptObjects(Get<IInventorySpawningService>());
    ASSERT_THAT(before, SizeIs(3));

    // A failed ASSERT inside leaves just this lambda, and the test goes on. The size is checked
    // first so that the indices below stay in range.
    const auto expectAllAsBefore = [&] {
        const std::vector<Kept> after = KeptObjects(Get<IInventorySpawningService>());
        ASSERT_THAT(after, SizeIs(before.size()));
        for (std::size_t index = 0; index < after.size(); ++index) {
            EXPECT_EQ(after[index].id, before[index].id);
            EXPECT_EQ(after[index].localId, before[index].localId);
            EXPECT_THAT(after[index].pose.position, IsNear(before[index].pose.position, 0.02f));
            EXPECT_LT(engine::AngleBetween(after[index].pose.rotation, before[index].pose.rotation), 1);
        }
    };
    LoadGame();
    expectAllAsBefore();
    const auto& furniture = Get<IInventorySpawningService>().PersistentInterior();
    // In the order of placing: the plant stands outdoors and has no parent, and the fridge is part
    // of a building again.
    EXPECT_FALSE(furniture.at(0)->GameObject()->Parent());
    EXPECT_TRUE(furniture.at(1)->GameObject()->GetInParents<Code::Logic::Building>());
    EXPECT_GT(Detour(GetEngine()), 2);
    Teleport(Stand);
    SelectTab(Tab::Interior);
    EXPECT_FALSE(Player().IsShown("Fridge/Lock"));
    EXPECT_EQ(Player().Find("Items/Television").Require<InventoryItemUI>().RvWatched(), 1);
    Player().Shot("Loaded");

    // A folder in the way of the temporary file makes the write fail, for any user.
    Spawn(Tab::Interior, "Chair");
    // The chair placed just before would be in the new save. As the write fails, the load below
    // must bring back the three objects of the old one.
    std::filesystem::create_directory(_options.dataFolder / "Fallowmere_Buildings_SavedMapData.json.tmp");
    SaveGame();
    EXPECT_TRUE(Player().IsShown("SavePopup/Failure"));
    EXPECT_EQ(saves, 1);
    EXPECT_THAT(TakeErrors(), SizeIs(1));
    Player().Shot("SaveFailed");
    LoadGame();
    expectAllAsBefore();

    QuitToMenu();
    StartQuietTown();
    // A new start takes over nothing from the save: no objects are placed, and the fridge is
    // locked again.
    EXPECT_THAT(KeptObjects(Get<IInventorySpawningService>()), IsEmpty());
    SelectTab(Tab::Interior);
    EXPECT_TRUE(Player().IsShown("Fridge/Lock"));
}

} // namespace
