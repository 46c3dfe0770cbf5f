/*
 * Walks one player through a shooting range with all the weapons, as a chain of steps on a single
 * Shooter. Ammunition, health, the boards' damage and the weapons held carry over from step to
 * step, so the expected numbers depend on the order in which the test calls them. Distances are
 * chosen so that the effect of each shot can be worked out and read from marks, health and the
 * HUD.
 */
#include "support/game/Shooter.h"

#include "engine/render/Camera.h"
#include "engine/ui/Image.h"
#include "engine/ui/Rect.h"
#include "player/kit/pickups/Respawner.h"
#include "player/kit/projectiles/Explosion.h"
#include "player/kit/projectiles/HitEffect.h"
#include "player/kit/weapons/Firearms.h"

namespace support {
namespace {

using namespace Gunwright;
using engine::Vec3;
using testing::DoubleNear;
using testing::Pointwise;

constexpr int BoardHealth = 1000;
// Added to a board's position to give the point to aim at.
const Vec3 BullsEye{0, 1.4f, 0};

// Hits leave their effects as children of what they strike, so counting these counts the hits.
std::size_t MarksOn(const engine::Object& thing) {
    return thing.GetAllInChildren<HitEffect>().size();
}

void FireInEachModeAndReload(Shooter& shooter, Driver& keys) {
    EXPECT_EQ(shooter.Ammo(), "30/60");
    EXPECT_EQ(keys.TextOf("Health"), "100");
    keys.Shot("KitRange");
    shooter.AimAt({3, 2, 20});
    // In the first mode a trigger held for a whole second fires once.
    EXPECT_EQ(shooter.HoldFire(1).size(), 1u);
    shooter.Press("B");
    // In the next mode each pull gives three shots a tenth apart and then stops; the second pull
    // shows that it can start again.
    for (int pull = 0; pull < 2; ++pull)
        EXPECT_THAT(shooter.HoldFire(1), Pointwise(DoubleNear(0.005), {0.0, 0.1, 0.2}));
    shooter.Press("B");
    // The third mode fires for as long as it is held: 0.45 seconds hold five shots.
    EXPECT_THAT(shooter.HoldFire(0.45), Pointwise(DoubleNear(0.005), {0.0, 0.1, 0.2, 0.3, 0.4}));
    // 30 - 1 - 2 * 3 - 5 = 18, and the backstop must carry a mark for each of the 12 shots.
    EXPECT_EQ(shooter.Ammo(), "18/60");
    EXPECT_EQ(MarksOn(shooter.Thing("Backstop")), 12u);

    keys.PressKey("R");
    // The trigger does nothing during a reload.
    EXPECT_THAT(shooter.HoldFire(0.1), testing::IsEmpty());
    shooter.WaitUntilReady();
    // The reload takes just the 12 missing rounds, so 60 in reserve become 48.
    EXPECT_EQ(shooter.Ammo(), "30/48");
    shooter.Press("B");
}

void ZoomAndSway(Shooter& shooter, Driver& keys) {
    const engine::Object& rifle = shooter.Thing("Weapons/Rifle");
    // A signed angle, so that a swing to the left reads as -3 and not as 357.
    const auto yaw = [&] { return engine::DeltaAngle(0, engine::EulerAngles(rifle.LocalRotation()).y); };
    // The right mark of the crosshair sits half the spread from the middle.
    const auto spread = [&] { return 2 * shooter.Thing("Hud/Right").Require<engine::Rect>().AnchoredPosition().x; };
    shooter.AimAt({0, 1.2f, 7});
    EXPECT_NEAR(spread(), 24, 0.1);
    // Quick moves to the right make the rifle lag behind to the left and widen the spread; aiming
    // again lets it come back.
    for (int frame = 0; frame < 12; ++frame)
        shooter.MoveMouse({30, 0});
    EXPECT_LT(yaw(), -3);
    EXPECT_GT(spread(), 30);
    shooter.AimAt({0, 1.2f, 7});
    EXPECT_NEAR(yaw(), 0, 0.1);

    keys.HoldKey(Shooter::Zoom);
    shooter.WaitUntilReady();
    keys.Step();
    EXPECT_EQ(shooter.Eye().Lens().FieldOfView(), 40);
    EXPECT_NEAR(rifle.LocalPosition().x, 0, 0.003);
    // Read from the firearm, because the crosshair is hidden while zoomed. It is half the 24
    // measured from the hip.
    EXPECT_NEAR(shooter.Weapons().CurrentFirearm()->Dispersion, 12, 0.1);
    EXPECT_FALSE(keys.IsShown("Hud/Right"));
    keys.Shot("KitZoom");
    keys.ReleaseKey(Shooter::Zoom);
    shooter.WaitUntilReady();
    EXPECT_EQ(shooter.Eye().Lens().FieldOfView(), 60);
    EXPECT_TRUE(keys.IsShown("Hud/Right"));
}

void RicochetAndPenetrate(Shooter& shooter) {
    shooter.StandAt({-10, 0, 0});
    // Aims low at the plate. One mark there and 30 lost on the board show that the same bullet
    // bounced on.
    shooter.ShootAt({-10, 0.1f, 6});
    EXPECT_EQ(MarksOn(shooter.Thing("Plate")), 1u);
    EXPECT_EQ(shooter.HealthOf("RicochetBoard"), BoardHealth - 30);

    shooter.StandAt({-5, 0, 0});
    shooter.ShootAt({-5, 1.4f, 4});
    EXPECT_EQ(MarksOn(shooter.Thing("Fence")), 2u) << "one going in and one coming out";
    // The board behind the fence takes the same 30 as in the ricochet, so passing through costs
    // the bullet no damage.
    EXPECT_EQ(shooter.HealthOf("HiddenBoard"), BoardHealth - 30);
}

void ShootAnArrowAndFetchIt(Shooter& shooter, Driver& keys) {
    shooter.Press("2");
    EXPECT_FALSE(shooter.Thing("Weapons/Rifle").ActiveSelf());
    engine::Object& board = shooter.Thing("ArrowBoard");
    shooter.StandAt({3, 0, 2});
    shooter.ShootAt(board.Position() + BullsEye);
    shooter.WaitUntilReady();
    EXPECT_EQ(shooter.Ammo(), "1/4") << "it reloads by itself";
    EXPECT_EQ(shooter.HealthOf("ArrowBoard"), BoardHealth - 50);
    ASSERT_EQ(shooter.Items("Arrow").size(), 1u);
    // A Ref, because picking the arrow up destroys it and that is checked below.
    const engine::Ref arrow = *shooter.Items("Arrow").front();
    // The arrow sticks to what it hit by becoming its child.
    EXPECT_EQ(arrow->Parent(), &board);
    EXPECT_THAT(arrow->Position(), IsNear(board.Position() + BullsEye, 0.2f));
    shooter.StandAt({6.5f, 0, 3.2f});
    shooter.AimAt(board.Position() + BullsEye + engine::axis::Right * 0.3f);
    keys.Shot("KitArrow");
    shooter.Approach(*arrow);
    shooter.Press("E");
    EXPECT_FALSE(arrow);
    // The fetched arrow goes back to the reserve, from 4 to 5.
    EXPECT_EQ(shooter.Ammo(), "1/5");
}

void ThrowTheGrenade(Shooter& shooter, Driver& keys) {
    engine::Scene& scene = shooter.Hero().GetEngine().GetScene();
    shooter.Press("5");
    shooter.StandAt({16, 0, 0});
    shooter.ShootAt({16, 0.8f, 8});
    keys.WaitUntil([&] { return scene.FindFirst<Explosion>(); }, 3, "the blast");
    const Vec3 center = scene.FindFirst<Explosion>()->GetObject().Position();
    for (const char* board : {"NearBoard", "FarBoard"}) {
        const float distance = glm::distance(center, shooter.Thing(board).Position() + BullsEye);
        // Damage falls by 10 for each unit of distance from the blast: a board 3 away loses about
        // 70. The 8 allowed covers measuring to the bull's eye.
        EXPECT_NEAR(BoardHealth - shooter.HealthOf(board), 100 - 10 * distance, 8) << board;
    }
    EXPECT_LT(shooter.HealthOf("NearBoard"), shooter.HealthOf("FarBoard"));
    // The thrower is hurt by his own grenade. The medkit later relies on this, as he needs at
    // least 15 points of room for it.
    EXPECT_LT(shooter.HealthOf("Player"), 85);
    EXPECT_EQ(keys.TextOf("Health"), std::to_string(shooter.HealthOf("Player")));
    // The bar is 2.52 wide per point, so full health would be 252.
    EXPECT_NEAR(shooter.Thing("HealthFill").Require<engine::Rect>().Size().x, 2.52 * shooter.HealthOf("Player"), 0.1);
    EXPECT_FALSE(shooter.Weapons().WeaponIsAvailable("Grenade")) << "it was his last";
    // With the grenades used up, the first weapon comes back into his hands by itself.
    EXPECT_EQ(shooter.Weapons().WeaponIndex(), 0);

    // Taken while they exist, so that the last wait can see them go.
    const engine::Ref splinters = shooter.Thing("Splinters");
    keys.Wait(0.3);
    keys.Shot("KitBlast");
    EXPECT_EQ(scene.Find("Crate"), nullptr);
    for (const engine::Object* plank : splinters->Children())
        EXPECT_GT(glm::distance(plank->Position(), splinters->Position()), 0.4f);
    keys.Wait(2.2);
    keys.Shot("KitDebris");
    keys.WaitUntil([&] { return !splinters && !scene.FindFirst<Explosion>(); }, 2, "the debris to go");
}

void KillTheDummyAndSeeItReturn(Shooter& shooter, Driver& keys) {
    // Killing the dummy deactivates it without destroying it, so this reference serves until its
    // return.
    engine::Object& dummy = shooter.Thing("Dummy");
    shooter.Press("4");
    EXPECT_FALSE(keys.IsShown("Loaded"));
    shooter.StandAt({0, 0, 4});
    shooter.ShootAt({0, 1.1f, 7});
    // At 3 away the blow does not reach; from 5.6 the dummy is 1.4 away, and the same weapon takes
    // 28.
    EXPECT_EQ(shooter.HealthOf("Dummy"), 100) << "out of reach";
    shooter.StandAt({0, 0, 5.6f});
    shooter.AimAt({0, 1.1f, 7});
    // The key is pressed directly, so that the picture can catch the blow halfway.
    keys.PressKey(Shooter::Fire);
    keys.Wait(0.15);
    keys.Shot("KitMelee");
    EXPECT_EQ(shooter.HealthOf("Dummy"), 72);
    EXPECT_GT(shooter.Thing("HitMarker").Require<engine::Image>().GetColor().a, 0);

    keys.Wait(0.5);
    shooter.Press("1");
    shooter.StandAt({0, 0, 3});
    shooter.ShootAt({0, 1.6f, 7});
    // A body shot takes 24, so the head takes 48 and leaves 72 - 48 = 24, just enough for the next
    // body shot to kill.
    EXPECT_EQ(shooter.HealthOf("Dummy"), 24) << "the head takes double";
    shooter.ShootAt({0, 1, 7});
    keys.Wait(1.5);
    EXPECT_FALSE(dummy.ActiveSelf());

    const int health = shooter.HealthOf("Player");
    ASSERT_EQ(shooter.Items("Medkit").size(), 1u);
    shooter.Approach(*shooter.Items("Medkit").front());
    keys.Shot("KitDrop");
    shooter.Press("E");
    EXPECT_EQ(keys.TextOf("Health"), std::to_string(health + 15));
    EXPECT_THAT(shooter.Items("Medkit"), testing::IsEmpty());

    shooter.StandAt({0, 0, 3});
    // The delay lies between 3 and 5 seconds, so the wait of 6 covers the longest.
    EXPECT_THAT(dummy.Require<Respawner>().Seconds(), testing::AllOf(testing::Ge(3), testing::Le(5)));
    keys.WaitUntil([&] { return dummy.ActiveSelf(); }, 6, "the dummy to return");
    // It returns small and grows to full size within the next 0.3 seconds.
    EXPECT_LT(dummy.LocalScale().y, 0.3f);
    keys.Wait(0.3);
    EXPECT_EQ(dummy.LocalScale().y, 1);
    shooter.ShootAt({0, 1, 7});
    // 100 - 24 = 76 shows that it came back with full health.
    EXPECT_EQ(shooter.HealthOf("Dummy"), 76);
}

void SwapAndDropWeapons(Shooter& shooter, Driver& keys) {
    const WeaponsManager& weapons = shooter.Weapons();
    // Kept to show at the end that the rifle was dropped and picked up with its rounds intact.
    const std::string rifleAmmo = shooter.Ammo();
    shooter.Approach(shooter.Thing("SpareShotgun"));
    keys.Shot("KitSwap");
    // Taking the shotgun pushes out the rifle he was holding, which is left lying as an item.
    shooter.Press("E");
    EXPECT_EQ(weapons.WeaponIndex(), 2);
    EXPECT_FALSE(weapons.WeaponIsAvailable("Rifle")) << "he may hold two";
    EXPECT_EQ(shooter.Ammo(), "6/8");
    shooter.Press("N");
    EXPECT_EQ(shooter.Ammo(), "2/3");

    shooter.StandAt({5, 0, 2});
    shooter.AimAt(shooter.Thing("ArrowBoard").Position() + BullsEye);
    keys.PressKey(Shooter::Fire);
    keys.Shot("KitShotgun");
    keys.Wait(1);
    // The arrow's 50 is still missing from this board, and six hits of 10 come on top: 1000 - 50 -
    // 60 = 890.
    EXPECT_EQ(shooter.HealthOf("ArrowBoard"), BoardHealth - 50 - 6 * 10);

    // Dropping the shotgun moves him to the weapon he has left, and frees a place for the rifle.
    shooter.Press("G");
    EXPECT_EQ(weapons.WeaponIndex(), 1);
    EXPECT_EQ(shooter.Items("Shotgun").size(), 1u);
    shooter.Approach(*shooter.Items("Rifle").at(0), engine::axis::Forward);
    shooter.Press("E");
    // One notch back on the wheel goes from weapon 1 to weapon 0, the rifle.
    shooter.Hero().GetEngine().Get<engine::Input>().TurnWheel(-1);
    keys.Step();
    shooter.WaitUntilReady();
    EXPECT_EQ(weapons.WeaponIndex(), 0);
    EXPECT_EQ(shooter.Ammo(), rifleAmmo);
}

TEST_F(Play, KitRange) {
    Shooter shooter(GetEngine(), Player());
    FireInEachModeAndReload(shooter, Player());
    ZoomAndSway(shooter, Player());
    RicochetAndPenetrate(shooter);
    ShootAnArrowAndFetchIt(shooter, Player());
    ThrowTheGrenade(shooter, Player());
    KillTheDummyAndSeeItReturn(shooter, Player());
    SwapAndDropWeapons(shooter, Player());
}

} // namespace
} // namespace support
