/*
 * Runs rigid bodies step by step and compares them with values worked out by hand, or checks that
 * they end at rest where they should. A crate is a 1 m cube of 50 kg, and a step lasts 0.02 s;
 * most of the expected numbers follow from these two. Scenes come from PhysicsTest's helpers, and
 * the later tests turn to stacks, nested bodies, fast falls and exact repetition.
 */
#include "engine/physics/PhysicsTest.h"

namespace engine {
namespace {

using support::IsNear;
using PhysicsBody = PhysicsTest;

TEST_F(PhysicsBody, ForcesLastOneStepAndDragScalesVelocity) {
    RigidBody& body = Crate({});
    body.SetUseGravity(false);
    body.AddForce({500, 0, 0});
    body.AddForce({0, 10, 0}, ForceMode::Acceleration);
    body.AddForce({0, 0, 100}, ForceMode::Impulse);
    body.AddForce({0, 0, 1}, ForceMode::VelocityChange);
    RunSteps(3);
    // The 500 N last one step: 500 / 50 * 0.02 = 0.2, and likewise 10 * 0.02 for the acceleration.
    // Along z the impulse gives 100 / 50 = 2 and the velocity change 1. Forces that lasted all
    // three steps would give 0.6.
    EXPECT_THAT(body.Velocity(), IsNear({0.2f, 0.2f, 3}));

    body.SetDrag(10);
    body.SetAngularDrag(60);
    body.AddForceAtPosition({0, 0, 25}, body.WorldCenterOfMass() + axis::Up, ForceMode::Impulse);
    // An impulse of 25 one metre above the centre turns the crate by 25 / (50 / 6) = 3 rad/s.
    EXPECT_THAT(body.AngularVelocity(), IsNear({3, 0, 0}));
    RunSteps(2);
    // The impulse adds 25 / 50 to the 3 m/s. Drag then leaves 1 - 10 * 0.02 = 0.8 of the speed in
    // each step.
    EXPECT_NEAR(body.Velocity().z, 3.5f * 0.8f * 0.8f, 1e-4f);
    // 60 * 0.02 is more than 1, so the factor has to stop at zero, or the spin would turn round.
    EXPECT_EQ(body.AngularVelocity(), Vec3(0));
}

TEST_F(PhysicsBody, ATurnedInertiaSwapsTheAxesThatItResistsMost) {
    const auto spin = [&](Quat inertiaRotation) {
        // Both planks stand in the same place, which does no harm as no step is run.
        RigidBody& plank = Crate({});
        plank.GetObject().SetLocalScale({4, 1, 1});
        plank.SetInertiaRotation(inertiaRotation);
        plank.AddTorque(Vec3(10), ForceMode::Impulse);
        return plank.AngularVelocity();
    };
    const Vec3 plain = spin({});
    // The plank is long along x and so turns most easily about that axis. A quarter turn of its
    // inertia about y hands that ease to z.
    EXPECT_GT(plain.x, 2 * plain.z);
    EXPECT_THAT(spin(Euler(0, 90, 0)), IsNear({plain.z, plain.y, plain.x}));
}

TEST_F(PhysicsBody, ExplosionsFallOffAndLift) {
    const auto blasted = [&](float distance, float upward) {
        // The distance is measured to the near face, half a metre before the crate's centre.
        RigidBody& body = Crate({distance + 0.5f, 0, 0});
        body.AddExplosionForce(500, {}, 6, upward, ForceMode::Impulse);
        return body.Velocity();
    };
    // At 3 of 6 m half the impulse is left: 250 / 50 = 5. A crate around the blast's centre takes
    // it whole, 500 / 50 = 10, and the lift points it upwards.
    EXPECT_THAT(blasted(3, 0), IsNear({5, 0, 0}));
    EXPECT_THAT(blasted(7, 0), IsNear({}));
    EXPECT_THAT(blasted(-0.5f, 1), IsNear({0, 10, 0}));
}

TEST_F(PhysicsBody, SettingsChangeWithoutMovingItAndPoseWritesKeepItsVelocity) {
    RigidBody& body = Crate({1, 2, 3});
    Object& object = body.GetObject();
    object.SetRotation(Euler(20, 30, 40));
    body.SetUseGravity(false);
    RunSteps(1);
    body.SetCenterOfMass({0, 3, 0});
    body.SetFreezeRotation(true);
    // Comes while rotation is frozen, and the impulse below while the body is kinematic. Neither
    // may be stored up and let loose afterwards.
    body.AddTorque({900, 0, 0}, ForceMode::Impulse);
    body.SetKinematic(true);
    body.AddForce({900, 0, 0}, ForceMode::Impulse);
    body.SetKinematic(false);
    RunSteps(5);
    EXPECT_THAT(object.Position(), IsNear({1, 2, 3}));
    EXPECT_THAT(EulerAngles(object.Rotation()), IsNear({20, 30, 40}, 0.01f));

    body.SetVelocity({5, 0, 0});
    RunSteps(1);
    object.SetPosition({0, 50, 0});
    RunSteps(10);
    // 10 steps at 5 m/s make 1 m, counted from the new position: the write moved the body and left
    // its velocity alone.
    EXPECT_THAT(object.Position(), IsNear({1, 50, 0}));
}

TEST_F(PhysicsBody, LayersCountForEachColliderOfABody) {
    Ground();
    // The children hang below the body's own box. Resting at 0.5 means that this box carries it,
    // while the Hittable box and the trigger sink into the ground.
    Object& body = Thing({0, 3, 0}, R"("RigidBody": {}, "BoxCollider": {})", R"("children": {
        "Target": {"layer": "Hittable", "position": [0, -1, 0], "components": {"BoxCollider": {}}},
        "Sensor": {"position": [0, -2, 0], "components": {"BoxCollider": {"trigger": true}}}})");
    RigidBody& ghost = Crate({5, 1, 0});
    // The first collider in the scene is the ground's, as Ground was called first.
    _physics.IgnoreCollision(ghost.GetObject().Require<Collider>(), *_scene.FindFirst<Collider>());
    RunSeconds(3);
    EXPECT_THAT(body.Position(), IsNear({0, 0.5f, 0}, 0.03f));
    EXPECT_LT(ghost.GetObject().Position().y, -5);
}

TEST_F(PhysicsBody, AStackSleepsAndWakesWhenItsSupportMovesOrGoes) {
    Ground();
    Object& shelf = Block({0, 4.5f, 0}, {4, 1, 4});
    std::vector<RigidBody*> stack;
    // Five crates with gaps of 0.05 m, so that they start clear of each other and settle. On a
    // floor at 5 the top one comes to 5 + 5 - 0.5 = 9.5.
    for (float y = 5.55f; y < 10; y += 1.05f)
        stack.push_back(&Crate({0, y, 0}));
    const auto expectStackOn = [&](float floor) {
        RunSeconds(5);
        EXPECT_TRUE(std::ranges::all_of(stack, &RigidBody::IsSleeping));
        EXPECT_THAT(stack.front()->GetObject().Position(), IsNear({0, floor + 0.5f, 0}, 0.15f));
        EXPECT_NEAR(stack.back()->GetObject().Position().y, floor + stack.size() - 0.5f, 0.05f);
    };
    expectStackOn(5);
    // Lowers the shelf by 0.2 m beneath sleeping crates; if they slept on they would hang in the
    // air.
    shelf.SetPosition({0, 4.3f, 0});
    expectStackOn(4.8f);
    shelf.Destroy();
    RunSeconds(4);
    for (const RigidBody* crate : stack)
        EXPECT_LT(crate->GetObject().Position().y, 4.8f);
}

TEST_F(PhysicsBody, NestedBodiesAreOnTheirOwnUnlessKinematic) {
    Ground();
    RigidBody& resting = Crate({5, 0.5f, 0});
    RigidBody& carried = Crate({-5, 20, 0});
    carried.SetKinematic(true);
    RunSeconds(1);
    Object& parent = Crate({0, 10.5f, 0}).GetObject();
    resting.GetObject().SetParent(&parent);
    carried.GetObject().SetParent(&parent);
    RunSeconds(4);
    // The parent falls 10 m in the simulation. The resting body ignores that, while the kinematic
    // one comes down with it from 20 to 10.
    EXPECT_THAT(resting.GetObject().Position(), IsNear({5, 0.5f, 0}, 0.02f));
    EXPECT_NEAR(carried.GetObject().Position().y, 10, 0.1f);

    // A move made by hand, unlike one by the simulation, takes the dynamic child along.
    parent.SetPosition(parent.Position() + Vec3(0, 0, 30));
    RunSeconds(1);
    EXPECT_THAT(resting.WorldCenterOfMass(), IsNear({5, 0.5f, 30}, 0.02f));
}

TEST_F(PhysicsBody, AKinematicBodyPushesASleeper) {
    Ground();
    RigidBody& crate = Crate({0, 0.5f, 0});
    RunSeconds(1);
    ASSERT_TRUE(crate.IsSleeping());
    Object& pusher = Thing({-2, 0.5f, 0}, R"("RigidBody": {"kinematic": true}, "BoxCollider": {})");
    EachStep([&] { pusher.SetPosition(pusher.Position() + Vec3(0.04f, 0, 0)); });
    RunSteps(100);
    // The pusher goes 100 * 0.04 = 4 m, from -2 to 2, with the crate's centre 1 m ahead of it. Its
    // speed, 0.04 / 0.02 = 2 m/s, comes from the position writes alone.
    EXPECT_NEAR(crate.GetObject().Position().x, 3, 0.1f);
    EXPECT_NEAR(crate.Velocity().x, 2, 0.2f);
}

TEST_F(PhysicsBody, NothingFastFallsThroughAnyGroundAndAllComesToRest) {
    const std::string_view shapes[] = {
        R"("BoxCollider": {"size": [0.3, 0.1, 0.5]})",
        R"("CapsuleCollider": {"radius": 0.07, "height": 0.4})",
        R"("MeshCollider": {"model": {"shapes": [{"wedge": [1, 0.6, 1]}]}})",
        R"("BoxCollider": {"boxes": [[[0, 0.7, 0], [1.6, 0.05, 1]], [[0.7, 0.35, 0], [0.06, 0.7, 1]],
                                     [[-0.7, 0.35, 0], [0.06, 0.7, 1]]]})",
    };
    // Creates all three grounds but switches them off, so that the loop below can try them one at
    // a time.
    for (Object* ground : {&Block({0, -0.02f, 0}, {800, 0.04f, 800}), &MeshGround(), &TerrainGround()})
        ground->SetActive(false);
    // Loops over a copy, because the things dropped inside become roots too.
    for (Object* ground : std::vector(_scene.Roots())) {
        ground->SetActive(true);
        std::vector<RigidBody*> bodies;
        for (int index = 0; index < 120; ++index) {
            Object& thing =
                Thing({index % 12 * 20.0f - 140, 3, index / 12 * 20.0f - 90},
                      fmt::format(R"("RigidBody": {{"mass": 50, "angularDrag": 1}}, {})", shapes[index % 4]));
            thing.SetRotation(Euler(index * 37.0f, index * 11.0f, index * 71.0f));
            bodies.push_back(thing.Get<RigidBody>());
            // Falls at 5 to 124 m/s. The fastest covers about 2.5 m in a step, far more than the
            // 0.04 m thickness of the first ground.
            bodies.back()->SetVelocity({0, -5.0f - index, 4});
        }
        RunSeconds(20);
        for (RigidBody* body : bodies) {
            SCOPED_TRACE(fmt::format("ground {}, at x {}", ground->Id(), body->GetObject().Position().x));
            EXPECT_GT(body->WorldCenterOfMass().y, 0);
            EXPECT_TRUE(body->IsSleeping());
            body->GetObject().Destroy();
        }
        ground->SetActive(false);
    }
}

TEST_F(PhysicsBody, ABodyPutInsideAHillComesUp) {
    TerrainGround(R"({"level": 6})");
    RigidBody& crate = Crate({3, 1, 3});
    RunSeconds(2);
    // From 5 m below the surface at 6 it has to end on top, with its centre half a metre higher.
    EXPECT_NEAR(crate.GetObject().Position().y, 6.5f, 0.03f);
}

TEST(PhysicsRun, RepeatsExactly) {
    // Two engines are needed in one test, so the fixture is created by hand. GoogleTest then calls
    // neither SetUp nor TearDown on it, and TestBody is there only because the base class demands
    // it.
    struct Pile : PhysicsTest {
        void TestBody() override {}
        std::vector<Vec3> Tumble() {
            Ground();
            for (int index = 0; index < 90; ++index)
                Crate({_engine.Random().Range(-2.0f, 2.0f), 1 + index * 0.7f, _engine.Random().Range(-2.0f, 2.0f)});
            RunSeconds(5);
            std::vector<Vec3> positions;
            for (const Object* object : _scene.Roots())
                positions.push_back(object->Position());
            return positions;
        }
    };
    Pile first;
    Pile second;
    // Compared without a tolerance: the smallest difference in order or rounding would grow in the
    // tumbling pile.
    EXPECT_EQ(first.Tumble(), second.Tumble());
}

} // namespace
} // namespace engine
