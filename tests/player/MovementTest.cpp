/*
 * Drives the hero through a yard of obstacles with the on-screen stick, touches and the jump
 * button, and measures how he moves, turns, climbs, falls, crouches and sounds. A test usually
 * places him in yard coordinates, pushes the stick, lets time pass and then reads his controller,
 * animator or drawn pose. Sounds are gathered by a small listener that lives as long as the
 * stretch being tested. Sticks and fingers stay down until they are released, so a test that runs
 * several cases lets go after each.
 */
#include "player/OnFoot.h"

#include "engine/animation/Animator.h"
#include "engine/audio/Audio.h"
#include "engine/physics/CharacterController.h"
#include "player/camera/PlayerCamera.h"
#include "player/damage/Damagable.h"
#include "player/damage/Health.h"

namespace support {
namespace {

using engine::Vec2;
using engine::Vec3;

/// The sounds that the player's own source starts while this lives, by path.
struct Ear {
    Ear(engine::Engine& engine, const engine::AudioSource* source) {
        // Maps each loaded sound back to its path, as the event hands over the sound alone. Any
        // other sound started by the watched source would make the lookup with at throw.
        std::map<engine::Asset<engine::Sound>, std::string> paths;
        for (const std::string& path : engine.GetContent().List("sound"))
            if (path.starts_with("Sounds/Steps") || path == "Sounds/Jump" || path == "Sounds/Landing")
                paths[engine.GetContent().Load<engine::Sound>(path)] = path;
        // The map is copied into the handler because it is local to the constructor. The handler
        // also holds this, so an Ear must stay where it was built.
        listening = engine.Get<engine::Audio>().Played.Subscribe([=, this](const auto& sound, const auto* from) {
            if (from == source)
                heard.push_back(paths.at(sound));
        });
    }

    std::vector<std::string> heard;
    // Declared last and so destroyed first: the subscription ends before the list it fills.
    engine::Subscription listening;
};

TEST_F(OnFoot, SpeedFollowsTheStickAndTheWalkingState) {
    const struct {
        bool armed;
        // The first stick is only about 0.2 long and falls in the dead zone. Armed, he backs away
        // at 2.55 with a stride of -1 and goes sideways at 0.7 of full speed; unarmed, every
        // direction is a forward run.
        Vec2 stick;
        float speed, stride;
    } cases[] = {{false, {0.14, 0.14}, 0, 0}, {false, {0, -1}, 8.75, 2}, {false, {-1, 0}, 8.75, 2},
                 {true, {0, 1}, 8.75, 2},     {true, {0, -1}, 2.55, -1}, {true, {1, 0}, 8.75 * 0.7, 2}};
    for (const auto& [armed, stick, speed, stride] : cases) {
        SCOPED_TRACE(fmt::format("armed {}, stick {} {}", armed, stick.x, stick.y));
        StandAt({0, 0, 0});
        armed ? Hero().EnterWalkingCameraLookState() : Hero().WalkingFreeLookState();
        Player().Push("Stick", stick);
        Player().Wait(0.8);
        EXPECT_NEAR(Legs().VelocitySize(), speed, 0.02);
        EXPECT_NEAR(Hero().GetObject().GetInChildren<engine::Animator>()->GetFloat("NormalizedSpeed"), stride, 0.02);
        // Armed, he keeps looking ahead whatever the stick says. Unarmed, he turns towards it, and
        // the first case expects that even though he does not walk.
        const Vec3 facing = armed ? engine::axis::Forward : glm::normalize(Vec3(stick.x, 0, stick.y));
        EXPECT_THAT(Hero().GetObject().Forward(), IsNear(facing, 0.01f));
        Player().Release("Stick");
    }
}

TEST_F(OnFoot, BodyAndCameraAreDrawnEvenlyWhileRunningAndTurning) {
    const engine::Object& body = Hero().GetObject();
    const engine::Object& camera = HeroCamera().GetObject();
    // Once running straight and once while the finger turns the view by a steady amount each
    // frame.
    for (const float pixelsAFrame : {0.0f, 6.0f}) {
        StandAt({0, 0, -10});
        Player().Push("Stick", {0, 1});
        Vec2 pixel{400, 450};
        const int finger = Player().Touch(pixel);
        std::map<std::string, std::vector<float>> advances;
        for (int frame = 0; frame < 90; ++frame) {
            const engine::Pose bodyWas = body.DrawnPose(), cameraWas = camera.DrawnPose();
            // Moving the finger also lets a frame pass, so the poses taken before and after it are
            // one drawn frame apart.
            Player().Move(finger, pixel += Vec2(pixelsAFrame, 0));
            const auto note = [&](const std::string& name, const engine::Pose& was, const engine::Pose& now) {
                advances[name + " metres"].push_back(glm::distance(was.position, now.position));
                // Takes the difference the short way round, so a turn past a full circle does not
                // look like a jump of nearly 360 degrees.
                advances[name + " degrees"].push_back(
                    engine::DeltaAngle(engine::EulerAngles(was.rotation).y, engine::EulerAngles(now.rotation).y));
            };
            // The first 30 frames are played but not counted, as he is still gathering speed.
            if (frame < 30)
                continue;
            note("body", bodyWas, body.DrawnPose());
            note("camera", cameraWas, camera.DrawnPose());
        }
        Player().Lift(finger);
        Player().Release("Stick");
        for (const auto& [what, steps] : advances) {
            // Evenness is the gap between the smallest and the largest advance. An average would
            // hide a frame that stands still followed by one that moves twice as far.
            const auto [least, most] = std::ranges::minmax(steps);
            EXPECT_LT(most - least, what == "body degrees" ? 0.3 : 0.004) << what << " at " << pixelsAFrame;
        }
        // Even steps could all be equally wrong, so the last one is also held against full speed.
        EXPECT_NEAR(advances["body metres"].back(), 8.75 * FrameSeconds, 0.002);
    }
}

TEST_F(OnFoot, TheBodyTurnsOnTheSpotOnlyWhileStandingAndLeansIntoItsStride) {
    const engine::Animator& animator = *Hero().GetObject().GetInChildren<engine::Animator>();
    const struct {
        Vec2 stick;
        float pixelsAFrame, turn;
        // An empty value leaves Radians unchecked, while 0 demands that it be zero. Turn grows by
        // 0.18 a pixel, giving 1.08 for 6, and stops at 2 either way, so -30 gives -2 and not
        // -5.4. Walking backwards to the right leans by the same 0.785 as walking forwards to the
        // right.
        std::optional<float> radians;
    } cases[] = {{{0, 0}, 6, 1.08, 0},      {{0, 0}, -30, -2, 0},       {{0, 1}, 30, 0, {}},
                 {{0.7, 0.7}, 0, 0, 0.785}, {{0.7, -0.7}, 0, 0, 0.785}, {{-0.7, -0.7}, 0, 0, -0.785}};
    for (const auto& [stick, pixelsAFrame, turn, radians] : cases) {
        SCOPED_TRACE(fmt::format("stick {} {}, {} pixels a frame", stick.x, stick.y, pixelsAFrame));
        StandAt({0, 0, -10});
        Hero().EnterWalkingCameraLookState();
        if (stick != Vec2())
            Player().Push("Stick", stick);
        Vec2 pixel{400, 450};
        const int finger = Player().Touch(pixel);
        for (int frame = 0; frame < 45; ++frame)
            Player().Move(finger, pixel += Vec2(pixelsAFrame, 0));
        EXPECT_NEAR(animator.GetFloat("Turn"), turn, 0.1);
        if (radians) {
            EXPECT_NEAR(animator.GetFloat("Radians"), *radians, 0.05);
        }
        Player().Lift(finger);
        if (stick != Vec2())
            Player().Release("Stick");
        Player().Wait(1);
        EXPECT_EQ(animator.GetFloat("Turn"), 0);
    }
    Hero().WalkingFreeLookState();
}

TEST_F(OnFoot, KerbsSeamsAndStairsDoNotCatchHim) {
    const struct { float x, heading, height; } lanes[] = {{20, 0, 0}, {14, 25, 0}, {32, 0, 1}};
    for (const auto& [x, heading, height] : lanes) {
        StandAt({x, 0, 0}, heading);
        Player().Push("Stick", {0, 1});
        // Measuring starts once he is at speed, or the run-up would count as the slowest moment.
        Player().Wait(0.2);
        float slowest = engine::Infinity;
        int airborneFrames = 0;
        // The condition is also the probe: each time it is asked it notes the speed and whether he
        // has left the ground. At 8.75 the 20 metres take about 2.3 seconds, and about 2.5 on the
        // lane walked at 25 degrees, so 3 is enough.
        Player().WaitUntil(
            [&] {
                slowest = std::min(slowest, Legs().VelocitySize());
                airborneFrames += !Legs().IsGrounded();
                return Place().z > 20;
            },
            3);
        Player().Release("Stick");
        EXPECT_GT(slowest, 8) << "lane " << x;
        EXPECT_EQ(airborneFrames, 0) << "lane " << x;
        EXPECT_NEAR(Place().y, height, 0.05);
    }
}

TEST_F(OnFoot, AFallStartsFromRestIgnoresJumpsAndCostsNothing) {
    StandAt({-20, 10, 0}, 90);
    Player().Push("Stick", {0, 1});
    Player().WaitUntil([&] { return Legs().IsFalling(); }, 1);
    Player().Release("Stick");
    // Checked as the fall begins. Downward speed gathered while he was still standing on the ledge
    // would show here as a sudden plunge.
    EXPECT_GT(Hero().GetObject().Require<engine::CharacterController>().Velocity().y, -2);

    // Made after he has left the ledge, so the footsteps up there are not heard. A jump taken in
    // mid-air would add its own sound to the landing.
    const Ear ear(GetEngine(), Hero().GetAudio());
    Player().Tap("JumpButton");
    Player().Wait(2);
    EXPECT_THAT(ear.heard, testing::ElementsAre("Sounds/Landing"));
    EXPECT_EQ(Rig().Damagable->GetHealth().CurrentHealth(), 100);
}

TEST_F(OnFoot, ALadderIsClimbedAtASlantAndLeftAtItsFootOrWhenItGoes) {
    StandAt({-20.6, 0, -4}, 20);
    const Ear ear(GetEngine(), Hero().GetAudio());
    Player().PushFor("Stick", {0, 1}, 1.5);
    Player().Step(3);
    const float height = Place().y;
    // The stick is free by now, so he should hang where he is; a jump must not take him off the
    // ladder.
    Player().Tap("JumpButton");
    Player().Wait(0.5);
    EXPECT_GT(height, 4);
    EXPECT_NEAR(Place().y, height, 0.01);
    EXPECT_THAT(ear.heard, testing::Contains(testing::HasSubstr("Ladder")));

    Player().PushFor("Stick", {0, -1}, 2);
    EXPECT_FALSE(Legs().IsClimbing());
    // Walking back on after the climb down shows that he stepped off the foot and did not get
    // stuck there.
    EXPECT_LT(Place().z, -3);

    StandAt({-20, 0, -4});
    Player().PushFor("Stick", {0, 1}, 1);
    // The ladder goes while he is on it, and he must come down to the ground and not hang in the
    // air.
    GetScene().Find("Ledge/Ladder")->Destroy();
    Player().Wait(1);
    EXPECT_NEAR(Place().y, 0, 0.05);
}

TEST_F(OnFoot, CrouchedHeIsSlowAndStandsUpOnlyWhereThereIsRoom) {
    const auto& capsule = Hero().GetObject().Require<engine::CharacterController>();
    StandAt({-28, 0, 0});
    Legs().Crouch();
    Player().Wait(1);
    EXPECT_EQ(capsule.Height(), 1.25f);
    Player().Push("Stick", {0, 1});
    Player().WaitUntil([&] { return Place().z > 4; }, 3);
    EXPECT_NEAR(Legs().VelocitySize(), 4.25 * 0.45, 0.01);
    // Here there is no room to stand up, so the button leaves him crouched.
    Player().Tap("JumpButton");
    EXPECT_TRUE(Legs().IsCrouched());

    // The stick is still pushed, so this second carries him about 1.9 metres on, out to where he
    // can stand.
    Player().Wait(1);
    // The same button now makes him stand up, and that must not turn into a jump as well.
    Player().Tap("JumpButton");
    EXPECT_FALSE(Legs().IsJumping());
    Player().Wait(1);
    EXPECT_EQ(capsule.Height(), 1.74f);
}

TEST_F(OnFoot, HePushesALooseCrate) {
    const engine::Object& crate = *GetScene().Find("OnFoot/Crate");
    const Vec3 start = crate.Position();
    StandAt({-34, 0, 0});
    Player().PushFor("Stick", {0, 1}, 2);
    EXPECT_GT(crate.Position().z - start.z, 1);
}

TEST_F(OnFoot, StepsSoundOfTheSurfaceAndNeverRepeat) {
    const std::pair<Vec3, const char*> lanes[] = {{{0, 0, 0}, "Stone"},    {{-42, 0, 1}, "Wood"},
                                                  {{-42, 0, 11}, "Metal"}, {{49, 0, 0.5}, "Grass"},
                                                  {{49, 0, 11}, "Earth"},  {{-50, 0, 1}, "Grass"}};
    for (const auto& [start, surface] : lanes) {
        StandAt(engine::WithY(start, 0.05f));
        // A new listener for each lane, so the steps of the last surface are not counted with this
        // one.
        const Ear ear(GetEngine(), Hero().GetAudio());
        Player().PushFor("Stick", {0, 1}, 0.85);
        // This also passes when nothing was heard, so the count below is needed to show that there
        // were steps at all. A landing sound from the small drop at the start would fail it.
        EXPECT_THAT(ear.heard, testing::Each(testing::HasSubstr(surface)));
        EXPECT_THAT(ear.heard.size(), testing::AnyOf(2, 3)) << surface;
        // No two steps in a row may use the same recording.
        EXPECT_EQ(std::ranges::adjacent_find(ear.heard), ear.heard.end());
    }
}

} // namespace
} // namespace support
