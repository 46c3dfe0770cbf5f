/*
 * Checks the humanoid characters as a whole: clips, aiming, gaits, state changes and the ragdoll.
 * People are made either from the player's prefab or from the plain humanoid with a chosen
 * controller, then posed or driven through animator parameters, and their bones are measured after
 * some frames have run. The same joint check serves clips, aiming and fallen bodies, with a slack
 * that suits each. Several tests also write a picture to the build folder's shots, which shows the
 * poses that were measured.
 */
#include "engine/animation/AimSolver.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/animation/LimbSolver.h"
#include "engine/host/StandardSystems.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Rendering.h"

#include "support/engine/EngineTest.h"

namespace {

using namespace engine;
using support::IsNear;

/// Steps the aim solver as a character does.
class AimStepper final : public Component {
    void LateUpdate() override { GetObject().Require<AimSolver>().Step(); }
};

class HumanoidTest : public support::EngineTest {
protected:
    HumanoidTest() { InstallStandardSystems(_engine); }

    Object& MakePlayer() { return _scene.Instantiate("Characters/PlayerBody"); }

    // The controller is pasted in as raw JSON: an asset path must bring its own quotes, while an
    // inline controller is an object.
    Object& MakeWith(std::string_view controller) {
        return Make(fmt::format(
            R"({{"extends": "Characters/Humanoid", "components": {{"Animator": {{"controller": {}}}}}}})", controller));
    }

    // Holds one pose for good: the clip starts at the given phase and a speed of 0 keeps it there.
    Object& MakeFrozen(const std::string& clip, float phase) {
        Object& person = MakeWith(fmt::format(R"({{"layers": {{"Body": {{"states": {{"Only": "{}"}}}}}}}})", clip));
        person.Require<Animator>().Play("Only", 0, phase);
        person.Require<Animator>().SetSpeed(0);
        return person;
    }

    static void TakeAim(Object& person, float targetHeight) {
        person.Require<Animator>().SetLayerWeight(1, 1);
        person.Require<AimSolver>().SetWeight(0.5f);
        person.Add<AimStepper>();
        Object& target = *person.Find("AimTarget");
        // Only the height changes, so the target keeps its place in front of the person and the
        // aim merely pitches.
        target.SetLocalPosition(WithY(target.LocalPosition(), targetHeight));
        for (LimbSolver* hand : person.GetAll<LimbSolver>()) {
            hand->SetEnabled(true);
            hand->SetWeight(1);
        }
    }

    /// How far a knee or an elbow is bent about its hinge.
    static float Bend(const Object& person, std::string_view bone) {
        const Object& joint = *person.Find(bone);
        // A hinge turns about its own x axis, so that axis must hardly move; otherwise the angle
        // below would not describe the whole bend.
        EXPECT_THAT(joint.LocalRotation() * axis::Right, IsNear(axis::Right, 0.15f)) << bone;
        // The sign gives the direction: a joint turned by 90 about x reads 90, one turned the
        // other way -90. Knees bend towards positive angles and elbows towards negative ones.
        return SignedAngle(axis::Up, joint.LocalRotation() * axis::Up, axis::Right);
    }

    static void ExpectHumanJoints(const Object& person, float slack) {
        // The explicit std::string lets the side be joined to a bone name with +, which two
        // literals would not allow.
        for (const std::string side : {"Left", "Right"}) {
            EXPECT_THAT(Bend(person, side + "Shin"), testing::AllOf(testing::Ge(-slack), testing::Le(140)));
            EXPECT_THAT(Bend(person, side + "Forearm"), testing::AllOf(testing::Ge(-140), testing::Le(slack)));
        }
    }

    /// A picture of the people in rows, from far enough to see them all alike.
    void Photograph(const std::vector<Object*>& people, int columns, const std::string& name) {
        constexpr Vec2 cell{1.9f, 2.1f};
        constexpr float distance = 60, pixelsPerMetre = 70;
        Object& sheet = _scene.Create("Sheet");
        for (int index = 0; Object * person : people) {
            // Fills the rows from the left and each further row lies lower, so people leave the
            // ground here. Checks of height have to come before the picture.
            person->SetPosition({cell.x * (index % columns), -cell.y * (index / columns), 0});
            person->SetParent(&sheet);
            ++index;
        }
        RunSeconds(0.3);
        // The row count is rounded up: 13 people in 12 columns give (13 + 11) / 12 = 2 rows.
        const Vec2 size = cell * Vec2(columns, (std::ssize(people) + columns - 1) / columns);
        // Centres the camera on the grid. With 6 columns the people stand from x 0 to 9.5 and the
        // camera at (11.4 - 1.9) / 2 = 4.75; the added 0.95 lifts it from the feet to the middle
        // of the body.
        View view{{(size.x - cell.x) / 2, (cell.y - size.y) / 2 + 0.95f, -distance}, {}};
        // The angle that just fits the grid's height at this distance. A single row gives 2 *
        // atan(1.05 / 60), about 2 degrees, so there is hardly any perspective and people at the
        // edge look like those in the middle.
        view.fieldOfView = 2 * glm::degrees(std::atan(size.y / 2 / distance));
        view.nearPlane = distance / 2;
        view.size = size * pixelsPerMetre;
        _engine.Get<Rendering>().Photograph({&sheet}, view, true).WritePng(support::BuildFolder() / "shots" / name);
    }
};

TEST_F(HumanoidTest, InEveryClipLimbsBendAsLimbsDoAndStayAboveTheGround) {
    constexpr int phaseCount = 6;
    std::vector<Object*> people;
    for (const std::string& clip : _engine.GetContent().List(AnimationClip::Kind)) {
        if (!clip.starts_with("Animation/"))
            continue;
        for (int step = 0; step < phaseCount; ++step) {
            SCOPED_TRACE(fmt::format("{} at step {}", clip, step));
            // The phases run from 0 to 5/6 and leave out 1. The vector may grow while person is in
            // use, because it holds pointers and the reference is to the object itself.
            Object& person = *people.emplace_back(&MakeFrozen(clip, static_cast<float>(step) / phaseCount));
            person.SetRotation(Euler(0, 115, 0));
            // One frame has to run before the bones carry the clip's pose.
            RunFrames(1);
            ExpectHumanJoints(person, 0.1f);
            for (const char* bone : {"LeftFoot", "RightFoot", "LeftShin", "LeftHand", "RightHand"})
                EXPECT_GT(person.Find(bone)->Position().y, 0) << bone;
        }
    }
    Photograph(people, 2 * phaseCount, "HumanoidClips.png");
}

// The test itself moves the person at the speed each gait is meant for. If the clip's stride
// matches that speed, a foot on the ground stays where it is in the world, and whatever it still
// travels counts as sliding.
TEST_F(HumanoidTest, APlantedFootHardlySlides) {
    struct Case {
        std::string controller;
        float normalizedSpeed, radians;
        Vec3 velocity;
    };
    const Case cases[] = {
        {"Player", 2, 0, {0, 0, 8.75f}},     {"Player", 2, 1.57f, {6.1f, 0, 0}},  {"Player", 2, -1.57f, {-6.1f, 0, 0}},
        {"Player", 1, 0, {0, 0, 4.4f}},      {"Player", -1, 0, {0, 0, -2.55f}},   {"Player", -1, 1.57f, {3, 0, 0}},
        {"Pedestrian", 0.48f, 0, {0, 0, 2}}, {"Pedestrian", 0.16f, 0, {0, 0, 1}}, {"Fighter", 1, 0, {0, 0, 3.5f}},
    };
    for (const Case& gait : cases) {
        SCOPED_TRACE(fmt::format("{} at {}, {}", gait.controller, gait.normalizedSpeed, gait.radians));
        Object& person = MakeWith(fmt::format(R"("Animation/{}")", gait.controller));
        person.Require<Animator>().SetFloat("NormalizedSpeed", gait.normalizedSpeed);
        // Only Player cases have a direction other than 0, so the other controllers are never
        // asked for this parameter.
        if (gait.radians != 0)
            person.Require<Animator>().SetFloat("Radians", gait.radians);
        constexpr float plantedHeight = 0.095f;
        const Object& foot = *person.Find("LeftFoot");
        RunFrames(1);
        float slide = 0;
        int plantedFrames = 0;
        for (int frame = 0; frame < 240; ++frame) {
            const Vec3 before = foot.Position();
            person.SetPosition(person.Position() + gait.velocity * static_cast<float>(support::FrameSeconds));
            RunFrames(1);
            // The foot must be low both before and after the frame, which leaves out the frames in
            // which it lands or lifts off.
            if (before.y < plantedHeight && foot.Position().y < plantedHeight) {
                slide += glm::length(Horizontal(foot.Position() - before));
                ++plantedFrames;
            }
        }
        // Guards the average below against a foot that never came down: there would be nothing to
        // divide by and no slide to judge.
        ASSERT_GT(plantedFrames, 10);
        // The mean speed of the planted foot may reach a quarter of the walking speed, for example
        // about 2.19 at 8.75.
        EXPECT_LT(slide / (plantedFrames * support::FrameSeconds), 0.25f * glm::length(gait.velocity));
    }
}

TEST_F(HumanoidTest, BothHandsHoldTheGunWhichPointsAtTheTargetWhateverTheLegsDo) {
    struct Case {
        bool player;
        float targetHeight, radians, pitch;
    };
    const Case cases[] = {{true, 2.76f, 0, 0}, {true, 6, 1.57f, -25},  {true, -4.8f, -1.57f, 35},
                          {false, 1, 0, 0},    {false, 1.89f, 0, -20}, {false, 0.11f, 0, 20}};
    std::vector<Object*> people;
    for (const Case& aim : cases) {
        SCOPED_TRACE(aim.targetHeight);
        Object& person = *people.emplace_back(aim.player ? &MakePlayer() : &MakeWith(R"("Animation/Fighter")"));
        person.SetRotation(Euler(0, aim.player ? 90 : 140, 0));
        if (aim.player) {
            person.Require<Animator>().SetFloat("NormalizedSpeed", 2);
            person.Require<Animator>().SetFloat("Radians", aim.radians);
        }
        TakeAim(person, aim.targetHeight);
        RunSeconds(0.5);
        for (const std::string side : {"Left", "Right"})
            EXPECT_THAT(person.Find(side + "Hand")->Position(), IsNear(person.Find(side + "HandGrip")->Position()));
        // The pitch is applied in the person's own frame and the yaw after it. Negative pitch
        // looks up, which is why the raised targets have -25 and -20 and the lowered ones 35 and
        // 20.
        const Vec3 wanted = person.Rotation() * Euler(aim.pitch, 0, 0) * axis::Forward;
        EXPECT_LT(AngleBetween(person.Find("WeaponHolder")->Forward(), wanted), 4);
        ExpectHumanJoints(person, 0);
    }
    Photograph(people, 6, "HumanoidAim.png");
}

TEST_F(HumanoidTest, TheAimClipAloneHoldsTheGunAsTheSolversDo) {
    // TakeAim is not called here, so the pose has to come from the clip's keys alone.
    const Object& person = MakeFrozen("Animation/Aim", 0);
    RunFrames(1);
    EXPECT_LT(AngleBetween(person.Find("WeaponHolder")->Rotation(), Quat()), 3);
    EXPECT_THAT(person.Find("LeftHand")->Position(), IsNear(person.Find("LeftHandGrip")->Position(), 0.02f));
}

TEST_F(HumanoidTest, AttackAndWaveReportTheirMomentsAndThenEnd) {
    Animator& fighter = MakeWith(R"("Animation/Fighter")").Require<Animator>();
    Animator& pedestrian = MakeWith(R"("Animation/Pedestrian")").Require<Animator>();
    std::vector<std::string> events;
    Subscriptions heard;
    for (Animator* animator : {&fighter, &pedestrian})
        heard += animator->ClipEvent.Subscribe([&](std::string_view name) { events.emplace_back(name); });
    fighter.SetTrigger("Attack");
    pedestrian.SetTrigger("Move");
    pedestrian.SetTrigger("Wave");
    RunSeconds(3);
    // Both animators write to one list, so the order across them counts as well: the attack must
    // be over before the wave ends.
    EXPECT_THAT(events,
                testing::ElementsAre("OnAttackAnimationHit", "OnAttackAnimationFinished", "OnWaveAnimationFinished"));
    EXPECT_EQ(fighter.StateName(), "Move");
    EXPECT_EQ(pedestrian.StateName(1), "Rest");
}

TEST_F(HumanoidTest, ThePlayerJumpsFallsAndClimbsButStepsOffAKerbInStride) {
    Animator& animator = MakePlayer().Require<Animator>();
    // Each call starts from the state the one before it left, so the order of the checks below is
    // part of the test.
    const auto stateAfter = [&](bool falling, float floorDistance, bool climbing) {
        animator.SetBool("IsFalling", falling);
        animator.SetFloat("FloorDistance", floorDistance);
        animator.SetBool("IsClimbing", climbing);
        RunSeconds(0.7);
        return animator.StateName();
    };
    // Falling alone does not leave Move: with the floor 0.15 below it is only a kerb. The same
    // flag gives Jump at 0.6 and Fall at 5.
    EXPECT_EQ(stateAfter(true, 0.15f, false), "Move");
    EXPECT_EQ(stateAfter(true, 0.6f, false), "Jump");
    EXPECT_EQ(stateAfter(true, 5, false), "Fall");
    EXPECT_EQ(stateAfter(false, 5, true), "Climb");
    EXPECT_EQ(stateAfter(false, 0, false), "Move");
}

TEST_F(HumanoidTest, TheRagdollFallsComesToRestInOnePieceAndStandsUpAgain) {
    // The box is 1 high and centred at -0.5, so its top lies at height 0.
    Object& ground = Make(R"({"layer": "Ground", "position": [0, -0.5, 0], "components": {
        "BoxCollider": {"size": [100, 1, 100]},
        "MeshRenderer": {"model": {"shapes": [{"box": [100, 1, 100], "color": "grass"}]}}}})");
    // Placed under the ground so that the one root given to Photograph takes in the floor and the
    // people.
    Object& group = _scene.Create("Fallen", &ground);
    // Switches a person between the animator and the physics. The two must not both drive the
    // bones, so the animator is off exactly while the parts have colliders, gravity and a further
    // downward force of 10 each.
    const auto setLoose = [](Object& person, bool loose) {
        person.Require<Animator>().SetEnabled(!loose);
        for (RigidBody* part : person.GetAllInChildren<RigidBody>()) {
            part->GetObject().Require<Collider>().SetEnabled(loose);
            part->GetObject().Require<ConstantForce>().SetForce({0, loose ? -10 : 0, 0});
            part->SetKinematic(!loose);
            part->SetUseGravity(loose);
        }
    };
    const std::pair<float, Vec3> speedsAndPushes[] = {{0, {0, 0, 10}},  {0, {0, 0, -10}}, {0, {10, 0, 0}},
                                                      {0, {}},          {2, {0, 0, -10}}, {2, {0, 0, 10}},
                                                      {1, {0, 0, -60}}, {0, {0, 60, 150}}};
    for (const auto& [speed, push] : speedsAndPushes) {
        // The number of people already placed picks the next spot in rows of four: index 5 goes to
        // x 2.5, z 2.5.
        const std::size_t index = group.Children().size();
        Object& person = MakePlayer();
        person.Require<Animator>().SetFloat("NormalizedSpeed", speed);
        person.SetPosition({2.5f * (index % 4), 0, 2.5f * (index / 4)});
        person.SetParent(&group);
        // Lets the gait pose reach the bones before the bodies are loosened. People made earlier
        // are already falling during these frames.
        RunFrames(2);
        setLoose(person, true);
        for (const char* part : {"Hips", "Chest"})
            person.Find(part)->Require<RigidBody>().AddForce(push, ForceMode::Impulse);
        for (const char* part : {"LeftUpperArm", "LeftForearm", "RightUpperArm", "RightForearm"})
            person.Find(part)->Require<RigidBody>().AddForce({0, 20, 0}, ForceMode::Impulse);
    }
    RunSeconds(7);
    _engine.Get<Rendering>()
        .Photograph({&ground}, {{3.75f, 4, -3.5f}, Euler(40, 0, 0)}, true)
        .WritePng(support::BuildFolder() / "shots/HumanoidRagdolls.png");

    for (Object* person : group.Children()) {
        float mass = 0;
        const std::vector<RigidBody*> parts = person->GetAllInChildren<RigidBody>();
        for (const RigidBody* part : parts) {
            SCOPED_TRACE(part->GetObject().Path());
            mass += part->Mass();
            EXPECT_TRUE(part->IsSleeping());
            EXPECT_GT(part->WorldCenterOfMass().y, 0.03f);
        }
        EXPECT_EQ(parts.size(), 11u);
        // Compared exactly, so the masses of the eleven parts must add up to 80 with no rounding
        // left over.
        EXPECT_EQ(mass, 80);
        EXPECT_LT(person->Find("Head")->Position().y, 0.4f);
        // The head must still sit where it belongs on its parent, which shows that the joints did
        // not pull apart in the fall.
        EXPECT_THAT(person->Find("Head")->LocalPosition(), IsNear({0, 0.42f, 0}, 0.03f));
        // Physics lets joints give a little, so knees and elbows may be up to 8 degrees past
        // straight here.
        ExpectHumanJoints(*person, 8);

        setLoose(*person, false);
        RunFrames(3);
        // Measured from the person's own transform: once the animator is back, the head must
        // return to about 1.38 above it, wherever the loose parts had come to rest.
        EXPECT_THAT(person->Find("Head")->Position(), IsNear(person->TransformPoint({0, 1.38f, 0}), 0.2f));
    }
}

} // namespace
