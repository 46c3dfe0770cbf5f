/*
 * Flies a helicopter and an airplane from the airport runway: climb, turn back, return and land,
 * then climb again and jump out. The two flights share helpers that measure a rotor's speed, hold
 * a turn until the nose points back, and follow an abandoned aircraft to the ground. Both aircraft
 * start facing +z, which the expected positions and the turn rely on.
 */
#include "support/game/Play.h"

#include "actors/aircraft/Aircraft.h"
#include "engine/animation/Spinner.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/RigidBody.h"
#include "player/character/PlayerCharacter.h"

namespace support {

using namespace Code::Logic;
using Code::UI::InventoryTabType;
using engine::Horizontal;
using engine::Vec3;

namespace {

const Vec3 Runway{-70, 0, -60};
constexpr auto Stick = "JoystickCanvas/Stick";

float SpeedOf(const Vehicle& aircraft, std::string_view spinner) {
    return engine::Ref(aircraft.GetObject().Find(spinner))->Require<engine::Spinner>().Speed();
}

/// Holds the stick until the nose points along -z.
void TurnBack(Driver& player, const Vehicle& aircraft, engine::Vec2 stick, std::string_view shot) {
    // Builds the condition for a wait. The degrees are captured by value because the parameter is
    // gone by the time the condition runs, while the aircraft outlives both waits.
    const auto turnedBy = [&](float degrees) {
        return [&, degrees] {
            // The nose must also point towards -z, so a yaw past the limit counts only on the far
            // side of the turn.
            return engine::EulerAngles(aircraft.GetObject().Rotation()).y > degrees &&
                   aircraft.GetObject().Forward().z < 0;
        };
    };
    // The stick stays pushed through both waits; the stop at 110 degrees is there to check the
    // bank and take the picture in mid-turn.
    player.Push(Stick, stick);
    player.WaitUntil(turnedBy(110), 5, "the turn");
    // The right wing must point down, so this expects a turn to the right.
    EXPECT_LT(aircraft.GetObject().Right().y, -0.2f) << "it banks into the turn";
    player.Shot(shot);
    player.WaitUntil(turnedBy(178), 5, "the end of the turn");
    player.Release(Stick);
}

// Call it right after leaving an aircraft in the air, because it first expects the fall to be
// under way. At the end the aircraft is upright on the ground, kinematic and silent.
void ExpectToFallAndSettle(Driver& player, const Aircraft& aircraft) {
    EXPECT_TRUE(aircraft.IsFalling());
    player.WaitUntil([&] { return !aircraft.IsFalling(); }, 10, "the aircraft to settle");
    EXPECT_TRUE(aircraft.Body().IsKinematic());
    EXPECT_NEAR(aircraft.GetObject().Position().y, 0, 0.05f);
    EXPECT_GT(aircraft.GetObject().Up().y, 0.999f);
    EXPECT_FALSE(aircraft.GetObject().Require<engine::AudioSource>().IsPlaying());
}

} // namespace

TEST_F(Play, FlyAHelicopter) {
    StartMap(MapType::Airport);
    Teleport(Runway + Vec3{-12, 0, 0}, 90);
    engine::Object& object = Spawn(InventoryTabType::Vehicles, "BubbleCopter", Runway);
    const auto& helicopter = object.Require<Helicopter>();
    // Clears whatever heading it was spawned with, so that forward is +z.
    object.SetRotation({});
    EnterVehicle(helicopter);
    Player().Wait(0.5);
    Player().Shot("FlyAHelicopter-1-seated");
    EXPECT_TRUE(object.Require<engine::AudioSource>().IsPlaying());
    EXPECT_FALSE(Player().IsShown("JumpButton"));

    Player().Hold("Climb");
    Player().WaitUntil([&] { return object.Position().y > 41; }, 8, "the climb");
    Player().Release("Climb");
    EXPECT_GE(SpeedOf(helicopter, "MainRotor"), 1100);
    // The first two seconds let the climb die out, and the next two prove that it hovers without
    // drifting.
    Player().Wait(2);
    const Vec3 hovering = object.Position();
    Player().Wait(2);
    EXPECT_THAT(object.Position(), IsNear(hovering, 0.05f));

    Player().PushFor(Stick, {0, 1}, 6);
    // Six seconds of full stick should carry it about 42 forward, an average of 7 a second, at the
    // same height.
    EXPECT_THAT(object.Position(), IsNear(hovering + Vec3{0, 0, 42}, 8));
    // Sideways and forward at once, so it turns while flying on.
    TurnBack(Player(), helicopter, {0.6f, 0.8f}, "FlyAHelicopter-2-turning");
    FlyTo(helicopter, hovering);
    Land(helicopter);
    EXPECT_THAT(object.Position(), IsNear(Runway, 8));
    Player().Shot("FlyAHelicopter-3-landed");

    Player().HoldFor("Climb", 4);
    Player().PushFor(Stick, {0.7f, 0.7f}, 1);
    // The fall is worth testing only from a height, so the test stops here if the climb failed.
    ASSERT_GT(object.Position().y, 20);
    LeaveVehicle();
    ExpectToFallAndSettle(Player(), helicopter);
    EXPECT_EQ(SpeedOf(helicopter, "MainRotor"), 0);
    StandBeside(helicopter);
    // A fallen helicopter can be boarded again.
    EnterVehicle(helicopter);
}

TEST_F(Play, FlyAnAirplane) {
    StartMap(MapType::Airport);
    Teleport(Runway + Vec3{-12, 0, 0}, 90);
    engine::Object& object = Spawn(InventoryTabType::Vehicles, "Biplane", Runway);
    const auto& airplane = object.Require<Airplane>();
    object.SetRotation({});
    StandBeside(airplane);
    EnterVehicle(airplane);
    Player().Wait(0.5);
    Player().Shot("FlyAnAirplane-1-seated");

    Player().SetSlider("Throttle", 1);
    Player().Wait(2);
    // Throttle alone must not lift it; the stick below raises the nose.
    EXPECT_NEAR(object.Position().y, 0, 0.1f) << "it rolls until the nose is raised";
    EXPECT_GT(SpeedOf(airplane, "Propeller"), 1000);
    Player().Push(Stick, {0, 1});
    Player().WaitUntil([&] { return object.Position().y > 41; }, 12, "the climb");
    Player().Shot("FlyAnAirplane-2-climbing");
    TurnBack(Player(), airplane, {0.6f, 0}, "FlyAnAirplane-3-turning");
    Player().Wait(1);
    // It must fly where it points, with less than 3 degrees between its velocity and its nose.
    EXPECT_LT(engine::AngleBetween(airplane.Body().Velocity(), object.Forward()), 3);
    FlyTo(airplane, Runway + Vec3{0, 4, 0});
    Land(airplane);
    // The margin is far wider than the helicopter's 8, since the airplane needs a stretch of
    // runway to come to rest.
    EXPECT_THAT(object.Position(), IsNear(Runway, 30));
    Player().Shot("FlyAnAirplane-4-landed");

    Player().SetSlider("Throttle", 1);
    Player().PushFor(Stick, {0, 1}, 7);
    ASSERT_GT(object.Position().y, 20);
    LeaveVehicle();
    ExpectToFallAndSettle(Player(), airplane);
    EXPECT_EQ(SpeedOf(airplane, "Propeller"), 0);

    // The throttle is shut again for the next flight.
    StandBeside(airplane);
    EnterVehicle(airplane);
    const Vec3 parked = object.Position();
    Player().Wait(1);
    // Nobody touches the throttle after boarding, so the airplane must stay put even though it was
    // left at full.
    EXPECT_THAT(object.Position(), IsNear(parked, 0.05f));
}

} // namespace support
