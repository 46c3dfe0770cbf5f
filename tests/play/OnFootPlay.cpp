/*
 * Plays the hero on foot through touches and keys, and checks how he moves, where he looks and
 * what the screen shows. Each test starts a map itself, acts through Player() and reads the result
 * from Hero(), HeroPosition() and HeroCamera(). The steps within a test build on one another: the
 * height records gathered on the walk are compared at the top of the tower, and the second death
 * follows on from the first revival.
 */
#include "support/game/Play.h"

#include "player/camera/PlayerCamera.h"
#include "player/character/PlayerCharacter.h"
#include "player/character/PlayerComponents.h"
#include "player/character/PlayerHeightTracker.h"
#include "player/damage/Damagable.h"
#include "player/damage/Health.h"
#include "player/kit/movement/FirstPersonController.h"

#include <numeric>

namespace support {
namespace {

using namespace Code::Logic;
using engine::Vec3;

// The yaw in degrees. A turn to the left from 0 comes out just below 360, so the walk expects 360
// - 36.
float Heading(const engine::Object& object) {
    return engine::EulerAngles(object.Rotation()).y;
}

TEST_F(Play, WalkTheTown) {
    std::vector<int> records;
    // Subscribed before the town starts, so that no record set on the way is missed. The callback
    // writes to records, which is declared first and so outlives it.
    const auto listening =
        PlayerHeightTracker::ReachedNewHeight.Subscribe([&](int height) { records.push_back(height); });
    StartQuietTown();
    const auto& legs = Hero().FpController();
    const auto place = [&](const char* name) { return GetScene().Find(name)->Position(); };
    Player().Shot("TownStart");

    Player().Push("Stick", {0, 1});
    // The view turns 0.18 degrees for each unit dragged: 200 to the left gives 36 degrees, just as
    // 50 to the right gives 9 in PauseReleasesTouches.
    Player().DragView({-200, 0}, 0.6);
    EXPECT_NEAR(Heading(HeroCamera().GetObject()), 360 - 36, 0.1);
    EXPECT_NEAR(legs.VelocitySize(), 8.75, 0.01);
    Player().Wait(0.2);
    EXPECT_NEAR(Heading(Hero().GetObject()), 360 - 36, 1);
    Player().Shot("TownRun");

    const float ground = HeroPosition().y;
    Player().Tap("JumpButton");
    Player().Wait(0.22);
    EXPECT_NEAR(HeroPosition().y - ground, 0.65, 0.1);
    Player().Shot("TownJump");
    Player().Release("Stick");
    Player().WaitUntil([&] { return legs.IsGrounded(); }, 0.5, "the landing");

    WalkTo(place("PlayerStart"));
    WalkTo(place("OpenHouse/Doorstep"));
    LookAt(place("OpenHouse/Inside") + engine::axis::Up);
    WalkTo(place("OpenHouse/Inside"));
    Player().Shot("TownIndoors");
    // At the speed of 8.75 measured above, two unhindered seconds would carry him about 17 away,
    // so ending within 5 means that a wall held him.
    Player().PushFor("Stick", {0, 1}, 2);
    EXPECT_LT(glm::distance(HeroPosition(), place("OpenHouse/Inside")), 5) << "the back wall did not stop him";
    WalkTo(place("OpenHouse/Inside"));
    WalkTo(place("OpenHouse/Doorstep"));

    WalkTo(place("PlayerStart"));
    WalkTo(place("Tower/LadderFoot"));
    LookAt(place("Tower/Ladder") + engine::axis::Up * 1.5f);
    Player().Push("Stick", {0, 1});
    Player().WaitUntil([&] { return HeroPosition().y > 8; }, 4, "the climb");
    EXPECT_TRUE(legs.IsClimbing());
    Player().Shot("TownClimb");
    Player().WaitUntil([&] { return legs.IsGrounded() && !legs.IsClimbing(); }, 6, "the top of the ladder");
    Player().Release("Stick");
    WalkTo(place("Tower/LadderTop"));
    EXPECT_THAT(HeroPosition(), IsNear(place("Tower/LadderTop"), 0.4f));
    LookAt(place("PlayerStart"));
    Player().Shot("TownFromTheTower");

    // Holds 1 to 22. An exact match means that each height was reported once and in order, with no
    // repeats from the jump or the walking before the climb.
    std::vector<int> everyMetre(22);
    std::iota(everyMetre.begin(), everyMetre.end(), 1);
    EXPECT_EQ(records, everyMetre);

    LookAt(place("Tower/LadderFoot"));
    Player().Push("Stick", {0, 0.5});
    Player().WaitUntil([&] { return HeroPosition().y < 15; }, 8, "the way down");
    EXPECT_TRUE(legs.IsClimbing());
}

TEST_F(Play, EveryMapHasAPlayerWhoWalks) {
    for (const MapType map : {MapType::Airport, MapType::Meadow, MapType::Construction}) {
        SCOPED_TRACE(engine::EnumName(map));
        StartMap(map);
        EXPECT_THAT(HeroPosition(), IsNear(GetScene().Find("PlayerStart")->Position(), 0.1f));
        EXPECT_NE(Hero().WeaponsService(), nullptr);
        WalkTo(HeroPosition() + Hero().GetObject().Forward() * 5.0f);
        QuitToMenu();
    }
}

TEST_F(Play, DieAndRevive) {
    StartQuietTown();
    const PlayerComponents& rig = Hero().GetPlayerComponents();
    Damagable& receiver = *rig.Damagable;
    const auto headHeight = [&] { return Hero().GetObject().Find("Head")->Position().y - HeroPosition().y; };
    const float standing = headHeight();
    const engine::Object& bar = Player().Find("HealthBarParent/Bar");

    // Full health is 100, so 60 leaves 40 and a bar scaled to 0.4. The next 60 is more than is
    // left and kills him.
    receiver.TakeDamage(60);
    Player().Wait(0.2);
    EXPECT_FLOAT_EQ(bar.LocalScale().x, 0.4f);
    Player().Shot("Hurt");

    Player().Push("Stick", {1, 0});
    receiver.TakeDirectionalDamage(engine::axis::Right, 60);
    Player().Wait(0.45);
    Player().Shot("Dying");
    Player().Wait(2);
    EXPECT_LT(headHeight(), 0.5);
    EXPECT_FALSE(Player().IsShown("JoystickCanvas/Stick"));
    EXPECT_FALSE(Player().CanTap("JumpButton"));
    EXPECT_FALSE(Player().CanTap("MenuButton"));
    Player().Shot("DeathScreen");
    Player().ReleaseAll();

    Player().Tap("Revive");
    // The two waits bracket the end of the protection: still on after 3.8 s, gone 0.25 s later.
    Player().Wait(3.8);
    EXPECT_EQ(receiver.GetHealth().CurrentHealth(), 100);
    EXPECT_FLOAT_EQ(bar.LocalScale().x, 1);
    EXPECT_NEAR(headHeight(), standing, 0.03);
    EXPECT_FALSE(receiver.CanTakeDamageFromEnemies());
    Player().Wait(0.25);
    EXPECT_TRUE(receiver.CanTakeDamageFromEnemies());
    WalkTo(HeroPosition() + Vec3(2, 0, -2));
    Player().Shot("Revived");

    // The protection's timer runs on a runner that outlives the map.
    receiver.TakeDamage(100);
    // Quitting straight after the revival leaves the protection to run out in the menu, during the
    // wait below.
    Player().Tap("Revive");
    QuitToMenu();
    Player().Wait(Damagable::InvulnerableToEnemiesTime);
    EXPECT_FALSE(Player().IsShown("JumpButton"));
    StartQuietTown();
    EXPECT_EQ(Player().Find("HealthBarParent").Children().size(), 1u);
}

TEST_F(Play, PauseReleasesTouches) {
    StartQuietTown();
    Player().Push("Stick", {1, 0});
    const int finger = Player().Touch({700, 400});
    Player().Move(finger, {750, 400});
    const float heading = Heading(HeroCamera().LookTarget());
    EXPECT_NEAR(heading, 9, 0.1);

    GetEngine().SetFocused(false);
    Player().Step(3);
    GetEngine().SetFocused(true);
    Player().Step(3);
    // Taken once the focus is back. The test has not lifted its finger from the stick, so standing
    // still for a second shows that the game dropped the touch by itself.
    const Vec3 position = HeroPosition();
    Player().Wait(1);
    EXPECT_THAT(HeroPosition(), IsNear(position));
    EXPECT_NEAR(Heading(HeroCamera().LookTarget()), heading, 0.001);

    // The next drag adds its 9 degrees to the 9 from before the pause, which makes 18: the view
    // goes on from where it was, without a jump.
    Player().ReleaseAll();
    Player().DragView({50, 0});
    EXPECT_NEAR(Heading(HeroCamera().LookTarget()), 18, 0.1);
    Player().HoldKey("S");
    Player().Wait(0.5);
    Player().PressKey("Space");
    Player().Wait(0.1);
    EXPECT_GT(glm::distance(HeroPosition(), position), 4);
    EXPECT_TRUE(Hero().FpController().IsJumping());
}

} // namespace
} // namespace support
