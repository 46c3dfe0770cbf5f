/*
 * Plays one long run through the EngineYard scene, with touch input, physics, navigation,
 * animation and particles working in the same engine. Each stage finds its objects by name, acts
 * on them, and lets the driver step the engine until a condition holds or a limit runs out. The
 * scene is loaded once and not reset between stages, so their order matters: the figure must
 * finish its walks before it is dropped, and the closing crate check covers all that went before.
 */
#include "engine/animation/Animator.h"
#include "engine/host/StandardSystems.h"
#include "engine/navigation/NavAgent.h"
#include "engine/navigation/NavSurface.h"
#include "engine/navigation/Navigation.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/WheelCollider.h"
#include "engine/render/effects/ParticleSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Stick.h"
#include "support/engine/Driver.h"
#include "support/engine/EngineTest.h"

namespace engine {
namespace {

using support::IsNear;

/// Pushes the capsule beside it the way a stick points.
class StickWalker final : public Component {
    void Describe(Fields& fields) override { fields("stick", _stick); }

    // The stick's y becomes movement along world z, and the constant -10 presses the capsule down
    // onto the ground. A stick held at {0, 1} gives {0, -10, 5} a second.
    void FixedUpdate() override {
        const Vec2 push = _stick->Direction() * 5.0f;
        GetObject().Require<CharacterController>().Move(Vec3(push.x, -10, push.y) * Time().DeltaTime());
    }

    Ref<Stick> _stick;
};

class Play : public support::EngineTest {
protected:
    // The systems are installed before Navigation is fetched, and StickWalker is registered before
    // the scene loads so that the scene's content can use it.
    Play() {
        InstallStandardSystems(_engine);
        _engine.Get<Navigation>().SetRepeatable(true);
        _engine.GetRegistry().Add<StickWalker>();
        _scene.Load("EngineYard");
    }

    Object& Named(std::string_view name) const { return *Ref(_scene.Find(name)); }

    void Show(std::string_view picture, const Object& subject) {
        Named("LookTarget").SetPosition(subject.Position() + axis::Up);
        _driver.Step();
        _driver.Shot(picture);
    }

    void WalkTheCapsuleWhileASecondFingerPresses() {
        const Object& capsule = Named("Capsule");
        auto& smoke = Named("Smoke").Require<ParticleSystem>();
        const Subscription onClick = Named("SmokeButton").Require<Button>().OnClick.Subscribe([&] { smoke.Play(); });

        _driver.Push("Stick", {0, 1});
        _driver.Tap("SmokeButton");
        _driver.WaitUntil([&] { return capsule.Position().z > 4; }, 1, "the kerb to be crossed");
        EXPECT_NEAR(capsule.Position().y, 0.15, 0.05);
        _driver.WaitUntil([&] { return capsule.Position().z > 8; }, 1.5, "the stairs to be climbed");
        EXPECT_NEAR(capsule.Position().y, 1.15, 0.05);
        // The stick still points straight along z, so x can grow only by sliding along the slanted
        // wall. The check that follows, made in the wall's own space, shows that the capsule
        // stayed on one side of it.
        _driver.WaitUntil([&] { return capsule.Position().x > 1.5f; }, 2, "the slide along the wall");
        EXPECT_LT(Named("SlantedWall").InverseTransformPoint(capsule.Position()).z, -0.45f);
        _driver.Shot("EngineYardCapsule");
        _driver.Release("Stick");
        EXPECT_GT(smoke.ParticleCount(), 0);
    }

    void DriveSteerAndBrake() {
        const Object& car = Named("Car");
        const auto& body = car.Require<RigidBody>();
        const auto wheels = car.GetAllInChildren<WheelCollider>();
        for (WheelCollider* wheel : wheels)
            wheel->SetMotorTorque(500);
        _driver.WaitUntil([&] { return body.Velocity().z > 8; }, 4, "the car to gather speed");
        for (WheelCollider* wheel : wheels) {
            wheel->SetMotorTorque(0);
            wheel->SetSteerAngle(wheel->GetObject().Name().starts_with("Front") ? -25 : 0);
        }
        // An x below -0.9 means a heading within about 26 degrees of the negative x axis.
        _driver.WaitUntil([&] { return car.Forward().x < -0.9f; }, 3, "the car to turn left");
        for (WheelCollider* wheel : wheels)
            wheel->SetBrakeTorque(Infinity);
        _driver.Wait(3);
        EXPECT_THAT(body.Velocity(), IsNear({}, 0.01f));
        EXPECT_GT(car.Up().y, 0.99f);
    }

    /// Answers the figure's x where it passed the wall.
    float WalkTheFigureTo(Vec3 goal, std::string_view picture) {
        const Object& figure = Named("Figure");
        const Object& thigh = *figure.Find("LeftThigh");
        EXPECT_TRUE(figure.Require<NavAgent>().SetDestination(goal));
        float widestStride = 0;
        // The condition is evaluated again as the driver steps, so it also gathers the widest
        // thigh angle seen on the way.
        _driver.WaitUntil(
            [&] {
                widestStride = std::max(widestStride, AngleBetween(thigh.LocalRotation(), Quat()));
                return std::abs(figure.Position().z - Named("MovingWall").Position().z) < 0.1f;
            },
            5, "the figure to pass the wall");
        EXPECT_GT(widestStride, 20);
        // Read before Show, which steps the engine and so moves the figure on.
        const float passedAt = figure.Position().x;
        Show(picture, figure);
        _driver.WaitUntil([&] { return glm::distance(figure.Position(), goal) < 0.2f; }, 5, "the figure to arrive");
        return passedAt;
    }

    void WalkRoundTheWallBothWays() {
        auto& animator = Named("Figure").Require<Animator>();
        animator.SetBool("IsMoving", true);
        animator.SetFloat("NormalizedSpeed", 1);
        EXPECT_LT(WalkTheFigureTo({12, 0, 12}, "EngineYardPath"), 11);

        // The first walk passed the wall below x 11; with the wall moved, the way back must pass
        // it beyond 13.5. The rebuild is waited for before the next goal is set, or the path could
        // still follow the old layout.
        Named("MovingWall").SetPosition({9.5f, 1, 6});
        auto& surface = Named("Surface").Require<NavSurface>();
        surface.RebuildAsync(surface.Area(), surface.Layers());
        _driver.WaitUntil([&] { return !surface.IsRebuilding(); }, 1, "the rebuild");
        EXPECT_GT(WalkTheFigureTo({12, 0, 0}, "EngineYardOtherPath"), 13.5f);
    }

    void DropTheFigure() {
        const Object& figure = Named("Figure");
        // The agent and the animator stop first, since they would go on moving the figure and its
        // bones against the physics.
        figure.Require<NavAgent>().SetEnabled(false);
        figure.Require<Animator>().SetEnabled(false);
        for (RigidBody* part : figure.GetAllInChildren<RigidBody>()) {
            part->GetObject().Require<Collider>().SetEnabled(true);
            part->SetKinematic(false);
            part->SetUseGravity(true);
        }
        figure.Find("Chest")->Require<RigidBody>().AddForce({40, 0, 0}, ForceMode::Impulse);
        _driver.Wait(4);
        EXPECT_THAT(figure.Find("Head")->Position().y, testing::AllOf(testing::Gt(0), testing::Lt(0.5f)));
        Show("EngineYardRagdoll", figure);
    }

    // Member initialisers run before the constructor's body, so the driver is built before the
    // standard systems are installed.
    support::Driver _driver{_engine};
};

TEST_F(Play, EngineYard) {
    WalkTheCapsuleWhileASecondFingerPresses();
    DriveSteerAndBrake();
    WalkRoundTheWallBothWays();
    DropTheFigure();

    // Still in place and asleep after all four stages, the crate shows that its stack neither
    // crept nor kept jittering.
    const Object& topCrate = Named("Crate3");
    EXPECT_THAT(topCrate.Position(), IsNear({5.45f, 2.5f, 4.05f}, 0.1f));
    EXPECT_TRUE(topCrate.Require<RigidBody>().IsSleeping());
}

} // namespace
} // namespace engine
