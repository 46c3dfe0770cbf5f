/*
 * Builds jointed bodies, lets the simulation run and checks where they end up. The fixture
 * supplies the objects, the stepping and the per-step hooks that push them. Where a test changes a
 * joint or notes a starting pose, the bodies are kinematic until that is done and only then handed
 * over to the simulation. Hooks are switched off once they have done their work, since their
 * lambdas refer to objects of the test.
 */
#include "engine/physics/Joint.h"
#include "engine/physics/PhysicsTest.h"

namespace engine {
namespace {

using support::IsNear;
using PhysicsJoint = PhysicsTest;

TEST_F(PhysicsJoint, AHingeCarriesItsLoadSwingsAboutItsAxisAndLetsGoWithItsHolder) {
    Object& hook = Thing({0, 10, 0}, R"("RigidBody": {"kinematic": true})");
    Object& load = Thing({0, 6, 0}, R"("RigidBody": {"mass": 100, "drag": 1, "kinematic": true}, "HingeJoint": {})");
    auto& hinge = load.Require<HingeJoint>();
    hinge.SetConnectedBody(hook.Get<RigidBody>());
    // The anchor is in the load's own space: 6 + 4 = 10 puts it right on the hook, so the joint
    // starts without strain.
    hinge.SetAnchor({0, 4, 0});
    hinge.SetAxis(axis::Forward);
    load.Require<RigidBody>().SetKinematic(false);
    RunSeconds(2);
    ASSERT_TRUE(load.Require<RigidBody>().IsSleeping());

    Object& mover = EachStep([&] { hook.SetPosition(hook.Position() + Vec3(0.04f, 0.02f, 0.04f)); });
    RunSteps(30);
    mover.SetActive(false);
    EXPECT_THAT(load.TransformPoint({0, 4, 0}), IsNear(hook.Position(), 0.1f));
    // The hinge turns about z, so moving the hook along x leaves the load swinging behind, while
    // its motion along z must carry the load along.
    EXPECT_LT(load.Position().x, hook.Position().x - 0.5f);
    EXPECT_NEAR(load.Position().z, hook.Position().z, 0.15f);
    RunSeconds(15);
    EXPECT_THAT(load.Position(), IsNear(hook.Position() - Vec3(0, 4, 0), 0.15f));

    hook.Destroy();
    RunSeconds(2);
    EXPECT_LT(load.Position().y, 0);
}

TEST_F(PhysicsJoint, LimitsAreSignedAsAngleAxisFromTheRestPose) {
    // A negated axis tests the lower limit as a positive angle: twist runs from -10 to 30, so Up
    // stops at 30 and Down at 10.
    const std::pair<Vec3, float> cases[] = {{axis::Right, 120}, {-axis::Right, 0},   {axis::Up, 30},
                                            {axis::Down, 10},   {axis::Forward, 45}, {-axis::Forward, 5}};
    for (const auto& [turnAxis, limit] : cases) {
        Object& thigh = Thing({}, R"("RigidBody": {"kinematic": true})", R"("rotation": [0, 70, 0], "children": {
            "Shin": {"rotation": [25, 0, 0], "components": {"RigidBody": {"mass": 4, "useGravity": false},
                     "CapsuleCollider": {"center": [0, -0.2, 0], "radius": 0.08, "height": 0.4},
                     "RagdollJoint": {"swing": [0, 120], "twist": [-10, 30], "sideSwing": [-5, 45]}}}})");
        Object& shin = *thigh.Find("Shin");
        const Quat rest = shin.Rotation();
        Object& hook = EachStep([&, turn = turnAxis] { shin.Require<RigidBody>().AddRelativeTorque(turn * 3.0f); });
        RunSeconds(2);
        EXPECT_LT(AngleBetween(shin.Rotation(), rest * AngleAxis(limit, turnAxis)), 4) << limit;
        hook.SetActive(false);
        // The next thigh is made at the same spot, so this one has to be out of the way first.
        thigh.SetActive(false);
    }
}

TEST_F(PhysicsJoint, AFlungPersonHoldsTogetherAndComesToRest) {
    Ground();
    TerrainGround().SetPosition({500, 0, 0});
    // The first two starts lie on the flat ground, which ends at x = 400. The third is on the
    // terrain, which reaches from x = 500 to 900.
    for (const auto& [start, impulse] : {std::pair<Vec3, Vec3>{{200, 0, 0}, {10, 0, 10}},
                                         {{100, 0, 0}, {0, 300, 1200}},
                                         {{600, 0, 200}, {600, -1200, 0}}}) {
        SCOPED_TRACE(start.x);
        Object& person =
            Thing(start, R"("SkinnedMeshRenderer": null, "Animator": null, "AimSolver": null, "LimbSolver#right": null,
                               "LimbSolver#left": null)",
                  R"("extends": "Characters/Humanoid")");
        const std::vector<RigidBody*> parts = person.GetAllInChildren<RigidBody>();
        ASSERT_GE(parts.size(), 11u);
        std::vector<Vec3> sockets;
        for (RigidBody* part : parts) {
            sockets.push_back(part->GetObject().LocalPosition());
            part->SetKinematic(false);
            part->SetUseGravity(true);
            part->GetObject().Require<Collider>().SetEnabled(true);
        }
        person.Find("Chest")->Require<RigidBody>().AddForce(impulse, ForceMode::Impulse);
        RunSeconds(12);
        for (std::size_t index = 0; index < parts.size(); ++index) {
            SCOPED_TRACE(parts[index]->GetObject().Name());
            EXPECT_TRUE(parts[index]->IsSleeping());
            EXPECT_NEAR(parts[index]->WorldCenterOfMass().y, 0.3f, 0.3f);
            // A joint that gives way would shift a part within its parent, so local positions must
            // match to 2 cm. The first body is left out, being free to travel.
            if (index > 0) {
                EXPECT_THAT(parts[index]->GetObject().LocalPosition(), IsNear(sockets[index], 0.02f));
            }
        }
    }
}

} // namespace
} // namespace engine
