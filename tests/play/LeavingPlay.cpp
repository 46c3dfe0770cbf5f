/*
 * Leaves the town in the middle of ten different activities and checks that the next map starts
 * clean. A table pairs each state's name with a function that brings it about; a common check then
 * tries out the new map and ends in the menu. States on foot run twice, once by way of the menu
 * and once through a portal. The count of live subscriptions is carried from one check to the
 * next, so the order of the runs matters.
 */
#include "player/Armed.h"

#include "actors/navigation/BakingNavMeshService.h"
#include "actors/vehicles/Vehicle.h"
#include "engine/navigation/NavSurface.h"
#include "frame/input/IInputService.h"
#include "frame/staticdata/StaticDataService.h"
#include "player/camera/PlayerCamera.h"
#include "ui/inventory/InventoryWindow.h"
#include "ui/windows/SideWindowService.h"

namespace support {

using namespace Code;
using engine::Vec3;
using Logic::MapType;
using Tab = UI::InventoryTabType;

TEST_F(Play, LeaveAMapInAnyState) {
    // Returns the vehicle with the player already seated, so the states below only have to add
    // their own input.
    const auto board = [&](const char* id) -> Logic::Vehicle& {
        Logic::Vehicle& vehicle = PlaceVehicle(id, {0, 0, -24});
        StandBeside(vehicle);
        EnterVehicle(vehicle);
        return vehicle;
    };
    const auto fire = [&] {
        SelectItem(Tab::Weapons, "AK-74");
        CloseInventory();
        Player().Hold("FireButton");
    };
    // The sofa's position is copied at once, and the aim is 0.4 m above it, since its origin is
    // too low a target.
    const auto carry = [&] {
        const Vec3 sofa = Spawn(Tab::Interior, "Sofa", {{0, 0, -13}}).Position();
        CloseInventory();
        // This state is arranged twice, and the gun's buttons may already be out the second time.
        // A blind tap could put them away again.
        if (!Player().IsShown("SimpleGunButton"))
            Player().Tap("SwitchGravityGun");
        Player().Tap("SimpleGunButton");
        Player().Wait(0.5);
        LookAt(sofa + engine::axis::Up * 0.4f);
        Player().Hold("GrabButton");
        ASSERT_TRUE(Get<UI::IGravityGunUI>().GGunModeService().MovingObject());
    };
    const auto drive = [&] {
        board("Hatchback");
        Player().Hold("Gas");
    };
    const auto fly = [&] { FlyTo(board("BubbleCopter"), {0, 30, -5}); };
    const auto throttleUp = [&] {
        board("Biplane");
        Player().SetSlider("Throttle", 0.3f);
    };
    const auto workTheCrane = [&] {
        board("Crane");
        Player().Tap("Switch");
        Player().Hold("Extend");
    };
    // Two steps let the bake get under way, and the assertion makes sure that it has not finished,
    // so the map is left in the middle of it.
    const auto rebuild = [&] {
        Get<Logic::IBakingNavMeshService>().BakeSurfaceAsync();
        Player().Step(2);
        ASSERT_TRUE(GetScene().FindFirst<engine::NavSurface>()->IsRebuilding());
    };
    // With onFoot false the portal run is skipped.
    const struct {
        const char* name;
        bool onFoot;
        std::function<void()> arrange;
    } states[] = {
        {"idle", true, [] {}},
        {"firing", true, fire},
        {"carrying", true, carry},
        {"with a ghost", true, [&] { SelectItem(Tab::Buildings, "Cottage"); }},
        {"reading the quests", true, [&] { Player().Tap("QuestsButton"); }},
        {"driving", false, drive},
        {"flying", false, fly},
        {"taking off", false, throttleUp},
        {"working the crane", false, workTheCrane},
        {"rebuilding the navigation mesh", false, rebuild},
    };

    // Empty until the first check, which therefore compares the count with itself and only sets
    // the baseline. Later checks compare with the one before: counts of 100, 103, 103 would fail
    // once, at the second, and not again at the third.
    std::optional<int> cleanSubscriptions;
    const auto expectACleanStart = [&] {
        // Several states leave a button held on purpose. It is let go here, after the new map has
        // started, so the change of map happens with the button still down.
        Player().ReleaseAll();
        EXPECT_EQ(engine::Subscription::LiveCount(), cleanSubscriptions.value_or(engine::Subscription::LiveCount()));
        cleanSubscriptions = engine::Subscription::LiveCount();
        EXPECT_EQ(Get<UI::ISideWindowService>().OpenedWindow(), nullptr);
        EXPECT_FALSE(Get<Services::IInputService>().HasVehicleInput());
        EXPECT_EQ(HeldBy(Hero()), Logic::WeaponType::None);
        for (const char* leftOver : {"Gas", "Descend", "Throttle", "Extend", "Exit", "FireButton", "GrabButton"})
            EXPECT_FALSE(Player().IsShown(leftOver)) << leftOver;

        // From here on the controls are tried out, since a screen can look right while its input
        // goes nowhere.
        const Vec3 start = HeroPosition();
        Player().PushFor("Stick", {0, 1}, 0.5);
        EXPECT_GT(glm::distance(HeroPosition(), start), 3);
        Player().Tap("JumpButton");
        Player().WaitUntil([&] { return HeroPosition().y > start.y + 0.3f; }, 0.5, "the jump");
        Player().DragView({200, 0});
        EXPECT_GT(HeroCamera().GetObject().Forward().x, 0.3f);
        Player().Tap("GunButton");
        EXPECT_EQ(HeldBy(Hero()), Logic::WeaponType::Pistol_01);
        EXPECT_TRUE(Player().CanTap("FireButton"));
        // Earlier events are thrown away, so the single InventoryOpened below can only come from
        // this opening. Two of them would fail the check.
        TakeEvents();
        OpenInventory();
        EXPECT_THAT(TakeEvents(), testing::Contains("InventoryOpened").Times(1));
        QuitToMenu();
    };

    const std::string nextScene =
        Get<Services::IStaticDataService>().MapsStaticData().GetMapData(MapType::Construction)->SceneName;
    for (const auto& [name, onFoot, arrange] : states) {
        SCOPED_TRACE(name);
        StartQuietTown();
        arrange();
        QuitToMenu();
        StartMap(MapType::Construction);
        expectACleanStart();
        if (!onFoot)
            continue;

        SCOPED_TRACE("through a portal");
        StartQuietTown();
        arrange();
        // No menu is involved this time: standing at the gate leads to an ad, and the scene
        // changes after it.
        Teleport(GetScene().Find("ConstructionPortal/Gate")->Position());
        WatchAd();
        WaitForScene(nextScene);
        expectACleanStart();
    }
}

} // namespace support
