/*
 * Flies helicopters and airplanes with the stick, buttons and slider a player would use, and
 * checks how their rigid bodies move. The fixture loads the airport map for each test. Board
 * places a vehicle and seats the player, after which the tests steer through Player() and read
 * speed and position back from the Aircraft. Tests that go through several vehicles remove one
 * before they board the next, because each is placed at the same spot.
 */
#include "actors/aircraft/Aircraft.h"
#include "actors/aircraft/AirplaneMobileController.h"
#include "actors/aircraft/HelicopterMobileController.h"
#include "actors/interactions/VehicleSeat.h"
#include "engine/animation/Spinner.h"
#include "engine/physics/RigidBody.h"
#include "player/character/PlayerCharacter.h"
#include "player/damage/Damagable.h"
#include "player/damage/Health.h"
#include "support/game/Play.h"

namespace {

using namespace Code::Logic;
using engine::Horizontal;
using engine::Object;
using engine::Vec3;
using support::IsNear;

// Parked aircraft rest at y = 0 here, so the tests read a world height as the height above the
// ground.
const Vec3 Runway{-70, 0, -200};
constexpr auto Stick = "JoystickCanvas/Stick";

class Flying : public support::Play {
protected:
    void SetUp() override {
        Play::SetUp();
        StartMap(MapType::Airport);
    }

    // The cast to a reference throws for a vehicle that is not an Aircraft, so a wrong id ends the
    // test here instead of giving a null.
    Aircraft& Board(const std::string& id) {
        Vehicle& vehicle = PlaceVehicle(id, Runway);
        StandBeside(vehicle);
        EnterVehicle(vehicle);
        return dynamic_cast<Aircraft&>(vehicle);
    }

    /// Holds the stick fully over for a half turn. Gives the widest angle between the nose and the way it went.
    float SlipInATurn(const Aircraft& aircraft) {
        // Both directions are flattened first, so climbing or sinking does not count as slip. The
        // stick stays pushed on return, and callers have to release it.
        float widest = 0;
        for (int frame = 0; frame < 100; ++frame) {
            Player().Push(Stick, {0.7f, 0.7f});
            widest = glm::max(widest, engine::AngleBetween(Horizontal(aircraft.Body().Velocity()),
                                                           Horizontal(aircraft.GetObject().Forward())));
        }
        return widest;
    }

    /// Kept in the test report, for tuning.
    static float Measured(const std::string& name, double value) {
        // Only the report is rounded. A climb of 6.96 s is recorded as 7.0 and still passes a
        // limit of 7, because the value handed back keeps its decimals.
        RecordProperty(name, fmt::format("{:.1f}", value));
        return static_cast<float>(value);
    }

    float VerticalSpeed(const Aircraft& aircraft) const { return aircraft.Body().Velocity().y; }

    /// Runs the frames up to and including the next physics step.
    void StepPhysicsOnce() {
        // A frame that ran two steps would double the change in speed that callers expect, hence
        // the check on the count. A failed ASSERT leaves only this helper, and the calling test
        // goes on.
        const std::int64_t step = GetEngine().Time().StepCount();
        Player().WaitUntil([&] { return GetEngine().Time().StepCount() > step; }, 0.1, "a physics step");
        ASSERT_EQ(GetEngine().Time().StepCount(), step + 1);
    }

    /// Climbs above `height` and, once the climb is let go, waits until the upward speed is below `slowerThan`.
    void ClimbAbove(const Aircraft& helicopter, float height, float slowerThan) {
        Player().Hold("Climb");
        Player().WaitUntil([&] { return helicopter.GetObject().Position().y > height; }, 15, "the climb");
        Player().Release("Climb");
        // This bounds the speed from above only, so a helicopter that already sinks passes too. A
        // limit of 0.01 gives a hover, while a limit of 1 can leave it rising.
        Player().WaitUntil([&] { return VerticalSpeed(helicopter) < slowerThan; }, 5, "the climb to slow");
    }
};

TEST_F(Flying, EveryHelicopterClimbsTurnsAndStopsAsItIsTold) {
    for (const std::string id : {"BubbleCopter", "RescueCopter", "Gunship"}) {
        SCOPED_TRACE(id);
        Aircraft& helicopter = Board(id);
        const Object& body = helicopter.GetObject();
        Player().Hold("Climb");
        // The wait may last 10 s although the limit is 7, so a climb that is somewhat too slow
        // still gets its time into the report.
        EXPECT_LT(Measured(id + "SecondsTo40", Player().WaitUntil([&] { return body.Position().y > 40; }, 10)), 7);
        Player().Release("Climb");
        Player().PushFor(Stick, {0, 1}, 5);
        EXPECT_NEAR(Measured(id + "Speed", glm::length(helicopter.Body().Velocity())), 10, 1);

        const Vec3 released = body.Position();
        Player().WaitUntil([&] { return glm::length(helicopter.Body().Velocity()) < 0.5f; }, 6, "it to stop");
        EXPECT_LT(Measured(id + "StoppingWay", glm::distance(body.Position(), released)), 17);
        // Speed is gathered again after the stop, since slip is an angle to the velocity and means
        // nothing at a standstill.
        Player().PushFor(Stick, {0, 1}, 3);
        EXPECT_LT(Measured(id + "Slip", SlipInATurn(helicopter)), 35);
        Player().ReleaseAll();
        helicopter.Remove();
        Player().Step();
    }
}

TEST_F(Flying, EveryAirplaneTakesOffFollowsItsNoseAndRollsToAStop) {
    for (const std::string id : {"Biplane", "Tourer", "Jet"}) {
        SCOPED_TRACE(id);
        Aircraft& airplane = Board(id);
        const Object& body = airplane.GetObject();
        // The stick is left alone here, so this is a run along the ground that measures the way
        // needed to roll out.
        Player().SetSlider("Throttle", 1);
        Player().Wait(2);
        Player().SetSlider("Throttle", 0);
        const Vec3 shut = body.Position();
        Player().WaitUntil([&] { return glm::length(airplane.Body().Velocity()) < 0.1f; }, 5, "it to stop");
        EXPECT_LT(Measured(id + "StoppingWay", glm::distance(body.Position(), shut)), 15);

        // Taken anew where the airplane came to rest, so the roll before it does not count towards
        // the take-off run.
        const Vec3 start = body.Position();
        Player().SetSlider("Throttle", 1);
        Player().Push(Stick, {0, 1});
        Player().WaitUntil([&] { return body.Position().y > 2; }, 4, "the take-off");
        // The height gained is left out: 14 m along and 2 m up count as 14 m.
        EXPECT_LT(Measured(id + "TakeOffRun", glm::length(Horizontal(body.Position() - start))), 15);
        Player().Wait(3);
        EXPECT_GT(Measured(id + "Climb", airplane.Body().Velocity().y), 4.5f);
        EXPECT_LT(Measured(id + "Slip", SlipInATurn(airplane)), 20);
        Player().ReleaseAll();
        airplane.Remove();
        Player().Step();
    }
}

TEST_F(Flying, AHelicopterSpinsUpWithItsEngineAndHasNoLiftAboveItsCeiling) {
    const Aircraft& helicopter = Board("BubbleCopter");
    Object& body = helicopter.GetObject();
    const auto& controller = body.Require<HelicopterMobileController>();
    const auto& rotor = body.Find("MainRotor")->Require<engine::Spinner>();
    EXPECT_EQ(rotor.Speed(), 0);
    Player().Hold("Climb");
    Player().Step(40);
    EXPECT_NEAR(controller.EngineForce(), 4.1f, 0.15f);
    // At a force of 4.1 the main rotor turns at 4.1 * 140 = 574 and the tail rotor at half of
    // that, 287.
    EXPECT_FLOAT_EQ(rotor.Speed(), controller.EngineForce() * 140);
    EXPECT_FLOAT_EQ(body.Find("TailRotor")->Require<engine::Spinner>().Speed(), rotor.Speed() / 2);
    Player().Wait(20);
    // The force stops growing at exactly 8. Even with that full force held for 20 s, the
    // helicopter gets no higher than about 105 m.
    EXPECT_EQ(controller.EngineForce(), 8);
    EXPECT_NEAR(body.Position().y, 105, 5);

    Player().Release("Climb");
    Player().HoldFor("Descend", 2);
    Player().Step(6);
    EXPECT_EQ(controller.EngineForce(), 0);
    EXPECT_NEAR(helicopter.Body().Velocity().y, 0, 0.01f) << "a descent ends at once";
    // By the ratio above, full force means 8 * 140 = 1120. The force is now 0 but the rotor has
    // hardly slowed, so its speed does not follow the force down.
    EXPECT_GE(rotor.Speed(), 1100);
}

// With gravity off, only the push moves a descending helicopter: it gathers speed by its mass alone up to 15 m/s, and
// no faster, however long the button is held.
TEST_F(Flying, EveryHelicopterSinksUnderAFixedPushToFifteenMetresASecondAndStopsWhenLetGo) {
    constexpr float Push = 20000, FastestDescent = -15;
    for (const std::string id : {"BubbleCopter", "RescueCopter", "Gunship"}) {
        SCOPED_TRACE(id);
        Aircraft& helicopter = Board(id);
        const Object& body = helicopter.GetObject();
        ClimbAbove(helicopter, 60, 0.01f);
        // ClimbAbove sets no lower bound, and the timing below holds only for a descent that
        // starts from rest.
        ASSERT_NEAR(VerticalSpeed(helicopter), 0, 0.01f);
        const float mass = helicopter.Body().Mass(), speedPerStep = Push / mass * engine::Clock::PhysicsStep;

        Player().Hold("Descend");
        const std::int64_t start = GetEngine().Time().StepCount();
        Player().WaitUntil([&] { return VerticalSpeed(helicopter) <= FastestDescent; }, 3, "the full descent");
        const float seconds = static_cast<float>(GetEngine().Time().StepCount() - start) * engine::Clock::PhysicsStep;
        // Time is speed times mass over force: a body of 2000 kg, say, would need 15 * 2000 /
        // 20000 = 1.5 s.
        EXPECT_NEAR(seconds, -FastestDescent * mass / Push, 0.05f);
        float fastest = 0;
        for (int frame = 0; frame < 90; ++frame) {
            Player().Step();
            fastest = glm::min(fastest, VerticalSpeed(helicopter));
        }
        // The push ends only once 15 m/s is reached, so the last one may overshoot by as much as a
        // single step adds. Downward speeds are negative, which makes the smallest value the
        // fastest.
        EXPECT_GT(fastest, FastestDescent - speedPerStep - 0.01f);
        EXPECT_LT(VerticalSpeed(helicopter), FastestDescent + 0.05f) << "it keeps its speed";
        // The ground has to be well below still, or it could be what stops the helicopter after
        // the release.
        ASSERT_GT(body.Position().y, 10);

        Player().Release("Descend");
        StepPhysicsOnce();
        EXPECT_NEAR(VerticalSpeed(helicopter), 0, 0.01f) << "a descent ends at once";
        const float height = body.Position().y;
        Player().Wait(1);
        EXPECT_NEAR(body.Position().y, height, 0.05f);
        helicopter.Remove();
        Player().Step();
    }
}

// While a helicopter that is told to sink still rises, each step takes a little off its upward speed and pushes harder
// than the descent does.
TEST_F(Flying, AHelicopterThatIsStillRisingPushesHarderToSink) {
    constexpr float PushAgainstClimb = 30000, Push = 20000, SpeedLostPerStep = 0.3f;
    // What the drag on a climb takes off in a step, at up to 1 m/s.
    constexpr float RisingDrag = 0.05f;
    for (const std::string id : {"BubbleCopter", "RescueCopter", "Gunship"}) {
        SCOPED_TRACE(id);
        Aircraft& helicopter = Board(id);
        ClimbAbove(helicopter, 20, 1);
        const float perNewton = engine::Clock::PhysicsStep / helicopter.Body().Mass();

        Player().Hold("Descend");
        const float rising = VerticalSpeed(helicopter);
        // More than the 0.3 m/s that a step takes off, so that loss alone cannot turn the climb
        // into a descent.
        ASSERT_GT(rising, 0.3f);
        StepPhysicsOnce();
        // If a step of the push were worth 0.2 m/s, a climb at 0.8 would become 0.8 - 0.3 - 0.2 =
        // 0.3, give or take the drag.
        EXPECT_NEAR(VerticalSpeed(helicopter), rising - SpeedLostPerStep - PushAgainstClimb * perNewton, RisingDrag);
        // How many steps it takes depends on the mass. The limit of five makes a helicopter that
        // keeps rising fail the next check instead of looping for ever.
        for (int step = 0; step < 5 && VerticalSpeed(helicopter) > 0; ++step)
            StepPhysicsOnce();
        const float sinking = VerticalSpeed(helicopter);
        ASSERT_LE(sinking, 0);
        StepPhysicsOnce();
        // Once it no longer rises, a step adds the plain push and nothing else, neither the fixed
        // loss nor the harder push.
        EXPECT_NEAR(VerticalSpeed(helicopter) - sinking, -Push * perNewton, 0.01f);
        Player().ReleaseAll();
        helicopter.Remove();
        Player().Step();
    }
}

TEST_F(Flying, AnAirplaneKeepsBelowItsCeilingAndDropsWithoutSteeringWhenTheThrottleIsShut) {
    const Aircraft& airplane = Board("Jet");
    const Object& body = airplane.GetObject();
    const auto& controller = body.Require<AirplaneMobileController>();
    Player().SetSlider("Throttle", 1);
    const float motor = controller.ForwardMove();
    Player().Wait(1);
    // The motor gains 0.4 in a second of full throttle. Only the gain is checked, as the first
    // reading may already be above zero.
    EXPECT_NEAR(controller.ForwardMove() - motor, 0.4f, 0.01f);
    Player().PushFor(Stick, {0, 1}, 25);
    EXPECT_NEAR(body.Position().y, 105.5f, 1.5f);

    Player().SetSlider("Throttle", 0);
    EXPECT_EQ(controller.ForwardMove(), 0);
    const engine::Pose before = body.WorldPose();
    // The stick is held fully sideways for 3 s, yet with the throttle shut the airplane must keep
    // its rotation and merely lose height.
    Player().PushFor(Stick, {1, 0}, 3);
    EXPECT_LT(engine::AngleBetween(body.Rotation(), before.rotation), 0.1f);
    EXPECT_LT(body.Position().y, before.position.y - 4);
}

TEST_F(Flying, AParkedAircraftRestsOnTheGroundAfterLoadsAndCarries) {
    PlaceVehicle("RescueCopter", Runway);
    PlaceVehicle("Tourer", Runway + Vec3{0, 0, 20});
    // Two rounds, so that a shift which adds up with each save and load has a chance to show.
    for (int load = 0; load < 2; ++load) {
        SaveGame();
        LoadGame(MapType::Airport);
    }
    Player().Wait(1);
    // Looked up after the last load instead of being kept from PlaceVehicle. The count shows that
    // loading neither loses nor doubles an aircraft.
    const auto all = GetScene().FindAll<Aircraft>();
    ASSERT_EQ(all.size(), 2u);
    for (Aircraft* aircraft : all) {
        const Object& body = aircraft->GetObject();
        EXPECT_NEAR(body.Position().y, 0, 0.02f);
        const Vec3 centre = aircraft->Body().CenterOfMass();

        // Taken up just as it was left, and held for longer than it takes to freeze.
        aircraft->SetControl(ControlType::Player);
        aircraft->SetControl(ControlType::None);
        Player().Wait(0.5);
        EXPECT_FALSE(body.GetInChildren<VehicleSeat>()->CanBeEntered());
        Object& target = GetScene().Create("Target");
        target.SetPosition(body.Position() + Vec3{0, 5, 0});
        aircraft->StartControlledMove(ControlledMoveType::Following, &target, body.Position());
        Player().Wait(3);
        aircraft->FinishControlledMove();
        // A fall from 5 m takes about 1 s, which leaves some 2 s to settle before the height and
        // the centre of mass are compared.
        Player().Wait(3);
        EXPECT_THAT(aircraft->Body().CenterOfMass(), IsNear(centre));
        EXPECT_NEAR(body.Position().y, 0, 0.02f);
        EXPECT_TRUE(body.GetInChildren<VehicleSeat>()->CanBeEntered());
    }
}

TEST_F(Flying, APilotOutlivesHisAircraftAndCannotBoardItsWreck) {
    for (const char* id : {"Gunship", "Biplane"}) {
        SCOPED_TRACE(id);
        Aircraft& aircraft = Board(id);
        const Object& body = aircraft.GetObject();
        auto& damagable = body.Require<Damagable>();
        FlyTo(aircraft, Runway + Vec3{0, 15, 40});
        // Leaves 29% of the full health, which is low enough for black smoke but does not destroy
        // the aircraft.
        damagable.TakeDamage(0.71f * damagable.GetHealth().MaxHealth());
        EXPECT_TRUE(body.Find("Smoke/SmokeBlack_FX"));

        int deaths = 0;
        // Counts every death, whoever dies, so a total of 1 also shows that the pilot survived.
        const auto counting = Damagable::Died.Subscribe([&](Damagable&) { ++deaths; });
        damagable.TakeDamage(1000);
        Player().Wait(1);
        EXPECT_EQ(deaths, 1);
        EXPECT_TRUE(body.Find("Smoke/FireSmoke_Vehicle_FX"));
        // A wrecked airplane keeps its flight controller enabled and a wrecked helicopter does
        // not: true is expected for the Biplane, false for the Gunship.
        EXPECT_EQ(body.Require<FlightController>().Enabled(), body.Get<Airplane>() != nullptr);
        LeaveVehicle();
        Player().Wait(8);
        EXPECT_LT(body.Position().y, 3);
        EXPECT_FALSE(body.GetInChildren<VehicleSeat>()->CanBeEntered());
        aircraft.Remove();
    }
}

} // namespace
