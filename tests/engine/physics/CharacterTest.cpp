/*
 * Walks a character capsule over seams, stairs, kerbs, slopes and walls and checks where it ends
 * up. StandAt places and settles it, Walk then moves it once in each physics step and returns a
 * Track of the steps spent in the air and the slowest progress. Distances follow from speed * 0.02
 * s * steps, so an end position short of that means the capsule was held up.
 */
#include "engine/physics/CharacterController.h"
#include "engine/physics/PhysicsTest.h"

namespace engine {
namespace {

using support::IsNear;

constexpr float RunSpeed = 8.75f;

class PhysicsCharacter : public PhysicsTest {
protected:
    // What an end position alone would hide: a moment off the ground or a stumble on the way.
    struct Track {
        int stepsInAir = 0;
        float slowest = Infinity;
    };

    void StandAt(Vec3 position) {
        _object.SetPosition(position);
        // Ten steps with nothing but the downward push let the capsule settle before a test
        // measures it.
        Walk({}, 10);
    }
    /// Pressed to the ground, as the player is.
    Track Walk(Vec3 velocity, int steps) {
        Track track;
        Object& hook = EachStep([&] {
            // The push of 10 m/s makes 0.2 m down in a step, which keeps the feet on the ground on
            // the way down stairs and slopes.
            _capsule.Move(WithY(velocity, -10) * Clock::PhysicsStep);
            track.stepsInAir += !_capsule.IsGrounded();
            // Counts only speed in the wanted direction, so sliding off sideways lowers it.
            track.slowest = glm::min(track.slowest, glm::dot(_capsule.Velocity(), Normalized(velocity)));
        });
        RunSteps(steps);
        // The hook refers to the local track and must not run once this method has returned.
        hook.SetActive(false);
        return track;
    }
    /// A slope that leaves the ground at the origin, towards +z.
    void Ramp(float x, float degrees) {
        // The block's centre lies half its thickness below the slope and half its length ahead, so
        // the upper edge of its near end meets the ground at z 0.
        Block(Vec3(x, 0, 0) + Euler(-degrees, 0, 0) * Vec3(0, -0.5f, 10), {4, 1, 20}, {-degrees, 0, 0});
    }

    // The centre at half the height puts the object's position at its feet.
    Object& _object = Thing({}, R"("CharacterController": {"radius": 0.35, "height": 1.74, "center": [0, 0.87, 0]})",
                            R"("layer": "Player")");
    CharacterController& _capsule = _object.Require<CharacterController>();
};

TEST_F(PhysicsCharacter, CrossesSeamsAtFullSpeedAndStandsStill) {
    // Blocks 2 m long laid end to end. The 35 m walk crosses their seams, and in the second round
    // the terrain.
    for (float z = -150; z < -100; z += 2)
        Block({150, -0.5f, z}, {4, 1, 2});
    TerrainGround().SetPosition({-300, 0, -200});
    for (const float x : {150.0f, -250.0f}) {
        StandAt({x, 0.3f, -150});
        const Track track = Walk({0, 0, RunSpeed}, 200);
        EXPECT_EQ(track.stepsInAir, 0);
        EXPECT_NEAR(track.slowest, RunSpeed, 0.01f);
        const Vec3 stop = _object.Position();
        Walk({}, 20);
        // Compared exactly: standing still must not creep.
        EXPECT_EQ(_object.Position(), stop);
        EXPECT_NEAR(stop.y, 0, 0.015f);
        EXPECT_TRUE(_capsule.Flags().OnlyBelow());
    }
}

TEST_F(PhysicsCharacter, IsNotPressedThroughATerrain) {
    TerrainGround();
    StandAt({0, 0.1f, 0});
    // The house's underside is at 0.5, below the top of the 1.74 m capsule, so it presses the
    // character down into the terrain.
    Object& house = Thing({0, 3.5f, 0}, R"("RigidBody": {"kinematic": true}, "BoxCollider": {"size": [10, 6, 10]})");
    Walk({}, 10);
    house.SetActive(false);
    Walk({}, 10);
    EXPECT_THAT(_object.Position(), IsNear({}, 0.02f));
}

TEST_F(PhysicsCharacter, TakesStairsBothWaysAtAnyPace) {
    Ground();
    // Each block starts 0.3 m further on and is 0.2 m higher than the last, which makes steps up
    // to a height of 2.
    for (int stair = 1; stair <= 10; ++stair)
        Block({0, stair * 0.1f, 10 + stair * 0.3f}, {4, stair * 0.2f, 20});
    for (const float speed : {RunSpeed, 2.55f, 0.6f}) {
        SCOPED_TRACE(speed);
        // As many steps as 6 m take at this speed: from z -1 to 5, well onto the top, and back.
        const int steps = static_cast<int>(6 / speed / Clock::PhysicsStep);
        StandAt({0, 0, -1});
        const Track up = Walk({0, 0, speed}, steps);
        EXPECT_NEAR(_object.Position().y, 2, 0.02f);
        const Track down = Walk({0, 0, -speed}, steps);
        EXPECT_NEAR(_object.Position().y, 0, 0.02f);
        EXPECT_EQ(up.stepsInAir + down.stepsInAir, 0);
        EXPECT_GT(glm::min(up.slowest, down.slowest), speed * 0.95f);
    }
}

TEST_F(PhysicsCharacter, ClimbsKerbsButNotLedgesAndFitsThroughLowDoors) {
    Ground();
    const std::pair<float, bool> cases[] = {{0.05f, true}, {0.15f, true}, {0.33f, true}, {0.45f, false}, {1, false}};
    float x = 0;
    for (const auto& [height, climbs] : cases) {
        SCOPED_TRACE(height);
        // Moves x on by 20 first, so that each case has fresh ground; the lines below use the new
        // value.
        Block({x += 20, height / 2, 5}, {16, height, 10});
        // A lintel 1.8 m above the kerb leaves the 1.74 m capsule 6 cm. Climbing by lifting it
        // higher than needed would hit the lintel.
        Block({x, height + 2.3f, 0.5f}, {16, 1, 0.3f});
        StandAt({x - 4, 0, -2});
        const Track track = Walk({6, 0, 6}, 60);
        EXPECT_NEAR(_object.Position().y, climbs ? height : 0, 0.02f);
        // 60 steps at 6 m/s make 7.2 m, from -2 to 5.2. A ledge stops the capsule at its radius
        // and 0.01 m before the edge, yet it slides the full way along x.
        EXPECT_NEAR(_object.Position().z, climbs ? 5.2f : -0.36f, 0.05f);
        EXPECT_NEAR(_object.Position().x, x + 3.2f, 0.05f);
        EXPECT_EQ(track.stepsInAir, 0);
    }
}

TEST_F(PhysicsCharacter, HoldsOnSlopesUpToTheLimit) {
    Ground();
    Ramp(0, 45);
    Ramp(10, 52);
    StandAt({0, 0, -1});
    EXPECT_EQ(Walk({0, 0, RunSpeed}, 40).stepsInAir, 0);
    const Vec3 high = _object.Position();
    // 40 steps make 7 m from z -1: a 45 degree climb takes nothing off the horizontal speed.
    EXPECT_NEAR(high.z, 6, 0.05f);
    Walk({}, 30);
    EXPECT_THAT(_object.Position(), IsNear(high));
    EXPECT_EQ(Walk({0, 0, -RunSpeed}, 50).stepsInAir, 0);

    StandAt({10, 0, -1});
    EXPECT_EQ(Walk({0, 0, RunSpeed}, 40).stepsInAir, 0);
    EXPECT_LT(_object.Position().y, 0.05f);
    StandAt({10, 5, 3});
    // It has come down on the steeper ramp, which does not count as ground; it slides to the foot
    // and stands there.
    EXPECT_FALSE(_capsule.IsGrounded());
    Walk({}, 60);
    EXPECT_TRUE(_capsule.IsGrounded());
    EXPECT_LT(_object.Position().y, 0.05f);
}

TEST_F(PhysicsCharacter, SlidesAlongAWallOfManyBoxesAndRestsInACorner) {
    Ground();
    for (float z = 0; z <= 20; ++z)
        Block({1, 2, z}, {1, 4, 1});
    Block({0, 2, 20}, {8, 4, 1}, {0, 30, 0});
    StandAt({});
    // Of 6 m/s both ways only z is left along the wall, and that is 6 / sqrt(2) = 4.24 in the
    // wanted direction. Catching on an edge between boxes would show as less.
    EXPECT_GT(Walk({6, 0, 6}, 100).slowest, 4.2f);
    // The wall's face is at 0.5; less the radius and a gap of 0.01 that leaves 0.14.
    EXPECT_THAT(_object.Position(), IsNear({0.14f, 0.01f, 12}, 0.01f));
    EXPECT_THAT(_capsule.Velocity(), IsNear({0, 0, 6}, 0.01f));
    Walk({6, 0, 6}, 100);
    const Vec3 corner = _object.Position();
    // A few more steps into the corner must not make the capsule tremble between the two walls.
    Walk({6, 0, 6}, 7);
    EXPECT_THAT(_object.Position(), IsNear(corner));
    EXPECT_LT(corner.z, 20);
}

TEST_F(PhysicsCharacter, LeavesOverlapsAndTellsWhatItMeets) {
    // Gathers contacts and triggers in one set, so meeting the same collider again adds nothing.
    struct Senses final : Component, CharacterContactListener, TriggerListener {
        void OnCharacterContact(const CharacterContact& contact) override { met.insert(&contact.collider); }
        void OnTriggerEnter(Collider& other) override { met.insert(&other); }
        std::set<Collider*> met;
    };
    Senses& senses = _object.Add<Senses>();
    auto* ground = MeshGround().Get<Collider>();
    auto* roof = Block({0, 3, 0}, {4, 1, 4}).Get<Collider>();
    auto* zone = Thing({0, 0, 2}, R"("BoxCollider": {"trigger": true})").Get<Collider>();
    auto* crate = Crate({0, 0.5f, 4}).GetObject().Get<Collider>();
    // Stands in the way on a layer that the character passes through, and so must not turn up
    // among the things met.
    Thing({0, 1, 1}, R"("BoxCollider": {})", R"("layer": "VehicleBody")");

    // Starts half a metre under the ground and has to be pushed up.
    StandAt({0, -0.5f, 0});
    EXPECT_THAT(_object.Position(), IsNear({}, 0.015f));
    // The ray starts at the character's feet and must find the ground, not the capsule; a ray from
    // the side does find the capsule.
    EXPECT_EQ(_physics.Raycast({_object.Position(), axis::Down}).value().collider.Get(), ground);
    EXPECT_EQ(_physics.Raycast({{-5, 1, 0}, axis::Right}).value().collider.Get(), &_capsule);
    EXPECT_EQ(_capsule.Move({0, 2, 0}), CollisionFlags{.above = true});
    Walk({0, 0, 4}, 60);
    // Stops before the crate, whose face is at 3.5, by the radius and the gap of 0.01.
    EXPECT_NEAR(_object.Position().z, 3.14f, 0.02f);
    EXPECT_THAT(senses.met, testing::UnorderedElementsAre(ground, roof, zone, crate));
}

} // namespace
} // namespace engine
