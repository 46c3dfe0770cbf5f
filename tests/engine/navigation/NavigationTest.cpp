/*
 * Builds a flat 90 m square of ground with a navigation mesh, sets walls on it and checks the
 * paths found and the way agents walk them. Blocks placed before a test's first path are part of
 * the mesh from the start; those placed later show in paths only after Rebuild. Walks run frame by
 * frame with a limit on the frames, noting on the way how far an agent strayed or how near it came
 * to something.
 */
#include "engine/navigation/Navigation.h"
#include "engine/navigation/NavAgent.h"
#include "engine/navigation/NavSurface.h"
#include "engine/physics/Physics.h"
#include "support/engine/EngineTest.h"

namespace engine {
namespace {

using support::IsNear;

class NavigationTest : public support::EngineTest {
protected:
    NavigationTest() {
        InstallPhysics(_engine);
        InstallNavigation(_engine);
        _navigation = &_engine.Get<Navigation>();
        _navigation->SetRepeatable(true);
        // The box's top lies at height 0, where the paths run. Interior is not among the layers,
        // so a test can place a block there that the mesh ignores.
        _surface = Make(R"({"layer": "Ground", "components": {
            "NavSurface": {"size": [90, 20, 90], "layers": ["Ground", "Building"]},
            "BoxCollider": {"center": [0, -0.5, 0], "size": [90, 1, 90]}}})")
                       .Get<NavSurface>();
    }

    Object& Block(Vec3 center, Vec3 size, std::string_view layer = "Building",
                  std::string_view component = "BoxCollider") {
        // In a format string doubled braces stand for single ones; the plain pairs take the layer,
        // position, component and size.
        return Make(fmt::format(
            R"({{"layer": "{}", "position": [{}, {}, {}], "components": {{"{}": {{"size": [{}, {}, {}]}}}}}})", layer,
            center.x, center.y, center.z, component, size.x, size.y, size.z));
    }

    NavAgent& Walker(Vec3 position) {
        Object& object = _scene.Create("Walker");
        object.SetPosition(position);
        return object.Add<NavAgent>();
    }

    void Rebuild() {
        _surface->RebuildAsync(_surface->Area(), _surface->Layers());
        RunFrames(Navigation::RebuildFrames);
        // A failed assertion here leaves only this helper, and the test goes on.
        ASSERT_FALSE(_surface->IsRebuilding());
    }

    // A pointer, since Navigation exists only once the constructor's body has installed it.
    Navigation* _navigation;
    Ref<NavSurface> _surface;
};

TEST_F(NavigationTest, PathsTellHowFarTheyGet) {
    Block({0, 2, 0}, {10, 4, 1});
    Block({20, 2, 20}, {8, 4, 8});
    Block({-20, 2, 0}, {10, 4, 1}, "Interior");

    const NavPath round = _navigation->CalculatePath({0, 0, -5}, {0, 0, 5});
    EXPECT_EQ(round.status, PathStatus::Complete);
    // The wall reaches from x -5 to 5, so the path has to turn beyond one of its ends.
    EXPECT_GT(std::abs(round.corners.at(1).x), 5);
    // The line crosses z 0 at x -18.5, inside the Interior block, and still needs no corner beyond
    // its two ends.
    EXPECT_EQ(_navigation->CalculatePath({-22, 0, -40}, {-15, 0, 40}).corners.size(), 2u) << "straight over five tiles";
    // On top of the 4 m block, which no path climbs. The next goal is 0.1 m from the wall, closer
    // than the mesh reaches, and the last one is off the surface altogether.
    EXPECT_EQ(_navigation->CalculatePath({0, 0, -5}, {20, 4, 20}).status, PathStatus::Partial);
    EXPECT_EQ(_navigation->CalculatePath({0, 0, -5}, {0, 0, -0.6f}).status, PathStatus::Partial);
    EXPECT_EQ(_navigation->CalculatePath({0, 0, -5}, {200, 0, 0}).status, PathStatus::Invalid);
}

TEST_F(NavigationTest, ABroadAgentKeepsItsWidthFromWallsThatAWalkerSqueezesPast) {
    // A wall across the whole surface, with a doorway 1.6 m wide and a gate 4 m wide.
    std::vector<Bounds> wall;
    for (const auto& [from, to] : {std::pair(-45.0f, -0.8f), {0.8f, 18.0f}, {22.0f, 45.0f}}) {
        wall.push_back(Bounds::Around({(from + to) / 2, 2, 0}, {to - from, 4, 0.3f}));
        Block(wall.back().Center(), wall.back().Size());
    }
    const Vec3 start{0, 0, -6}, goal{0, 0, 6};
    const NavPath walking = _navigation->CalculatePath(start, goal);
    EXPECT_EQ(walking.status, PathStatus::Complete);
    for (const Vec3& corner : walking.corners)
        EXPECT_LT(std::abs(corner.x), 0.8f) << "through the doorway";
    // The far side can be reached through the gate, but this goal, 1 m behind the doorway, is
    // itself too near the wall for a wide path.
    EXPECT_EQ(_navigation->CalculatePath(start, {0, 0, 1}, Clearance::Wide).status, PathStatus::Partial);

    NavAgent& broad = *Make(R"({"position": [0, 0, -6], "components": {"NavAgent": {"radius": 1.1}}})").Get<NavAgent>();
    ASSERT_TRUE(broad.SetDestination(goal));
    EXPECT_EQ(broad.CurrentPathStatus(), PathStatus::Complete);
    float nearest = Infinity, widest = 0;
    for (int frame = 0; frame < 900 && broad.HasPath(); ++frame, RunFrames(1)) {
        const Vec3 at = broad.GetObject().Position();
        widest = std::max(widest, at.x);
        // Clamping the position to a box gives the box's nearest point, so this is the distance to
        // the wall in the plane, and 0 inside it.
        for (const Bounds& piece : wall)
            nearest = std::min(nearest, glm::length(Horizontal(at - glm::clamp(at, piece.min, piece.max))));
    }
    // With a radius of 1.1 the agent's centre has to pass the gate, from x 18 to 22, between 19.1
    // and 20.9.
    EXPECT_GT(widest, 19) << "through the gate";
    EXPECT_GT(nearest, 1.1f);
    EXPECT_THAT(broad.GetObject().Position(), IsNear(goal, 0.02f));
}

TEST_F(NavigationTest, ARebuildRedoesOnlyChangedTilesAndAgentsWalkOnThroughIt) {
    // A slab 0.15 m high around the goal, so the walk also has to take a low step.
    Block({8, 0.075f, 30}, {10, 0.15f, 10}, "Ground");
    NavAgent& walker = Walker({8, 0, 1});
    const Vec3 goal{8, 0.15f, 30};
    ASSERT_TRUE(walker.SetDestination(goal));
    // Gets the walker under way before the wall appears across its path.
    RunFrames(20);

    Block({8, 2, 8}, {8, 4, 1});
    Rebuild();
    EXPECT_EQ(_navigation->LastRebuiltTileCount(), 1);
    float widest = 0;
    for (int frame = 0; frame < 900 && walker.HasPath(); ++frame, RunFrames(1))
        widest = std::max(widest, std::abs(walker.GetObject().Position().x - 8));
    // The wall reaches 4 m to either side of the straight line at x 8, so less would mean walking
    // through it.
    EXPECT_GT(widest, 4);
    EXPECT_THAT(walker.GetObject().Position(), IsNear(goal, 0.02f));
}

TEST_F(NavigationTest, ATileComesBackWhenWhatChangedItMovesOrGoesAndNothingElseIsRedone) {
    const Vec3 from{8, 0, 1}, to{8, 0, 15}, elsewhere{-32, 0, -32};
    const auto corners = [&](Vec3 offset) {
        return _navigation->CalculatePath(from + offset, to + offset).corners.size();
    };
    // Two corners, the start and the goal, mean a straight path; more mean a detour.
    ASSERT_EQ(corners({}), 2u);
    Object& wall = Block({8, 2, 8}, {8, 4, 1});
    Rebuild();
    EXPECT_GT(corners({}), 2u);

    Rebuild();
    EXPECT_EQ(_navigation->LastRebuiltTileCount(), 0) << "nothing changed";
    wall.SetPosition(wall.Position() + elsewhere);
    Rebuild();
    // The tile that the wall left and the one it came to.
    EXPECT_EQ(_navigation->LastRebuiltTileCount(), 2);
    EXPECT_EQ(corners({}), 2u) << "where it was";
    EXPECT_GT(corners(elsewhere), 2u);
    wall.Destroy();
    // Destroy needs a frame to take effect; a rebuild started before that could still find the
    // wall.
    RunFrames(1);
    Rebuild();
    EXPECT_EQ(_navigation->LastRebuiltTileCount(), 1);
    EXPECT_EQ(corners(elsewhere), 2u);
}

TEST_F(NavigationTest, AgentsPassEachOtherAndObstacles) {
    // On Interior the obstacle is not in the mesh, so the path leads straight through it and the
    // agent has to steer around it while walking.
    Block({0, 0.5f, 10}, {4, 1, 1}, "Interior", "NavObstacle");
    NavAgent& north = Walker({0, 0, -10});
    NavAgent& south = Walker({0, 0, 5});
    north.SetDestination({0, 0, 15});
    south.SetDestination({0, 0, -10});
    for (int frame = 0; frame < 700; ++frame, RunFrames(1)) {
        const Vec3 at = north.GetObject().Position();
        ASSERT_GT(glm::distance(at, south.GetObject().Position()), 0.55f);
        // Centred at height 0, unlike the obstacle itself, so that the box surely contains an
        // agent's feet on the ground.
        ASSERT_FALSE(Bounds::Around({0, 0, 10}, {4, 1, 1}).Contains(at));
    }
    EXPECT_THAT(north.GetObject().Position(), IsNear({0, 0, 15}, 0.05f));
    EXPECT_THAT(south.GetObject().Position(), IsNear({0, 0, -10}, 0.05f));
}

TEST_F(NavigationTest, EveryoneInACrowdReachesTheSamePoint) {
    std::vector<NavAgent*> walking;
    for (int index = 0; index < 24; ++index) {
        // 24 walkers on a circle of 10 m, 15 degrees apart, all sent to its centre.
        walking.push_back(&Walker(Euler(0, index * 15.0f, 0) * Vec3(0, 0, 10)));
        walking.back()->SetDestination({0, 0, 0});
    }
    for (int frame = 0; frame < 1800 && !walking.empty(); ++frame, RunFrames(1))
        std::erase_if(walking, [](const NavAgent* agent) { return glm::length(agent->GetObject().Position()) < 0.2f; });
    EXPECT_THAT(walking, testing::IsEmpty());
}

TEST_F(NavigationTest, OnlyAnAgentThatIsOnAndNearTheMeshIsMoved) {
    NavAgent& near = Walker({0, 1, 0});
    NavAgent& far = Walker({5, 9, 0});
    NavAgent& off = Walker({10, 1, 0});
    off.SetEnabled(false);
    // Stopping holds back the walk along a path, not a velocity set by hand.
    near.SetStopped(true);
    for (int frame = 0; frame < 60; ++frame, RunFrames(1))
        for (NavAgent* agent : {&near, &far, &off})
            agent->SetVelocity({0, 0, 2});
    // 2 m/s for 60 frames make 2 m, and the agent was brought down 1 m to the mesh. The one 9 m up
    // is too far from it and stays, as does the disabled one.
    EXPECT_THAT(near.GetObject().Position(), IsNear({0, 0, 2}, 0.02f));
    EXPECT_THAT(far.GetObject().Position(), IsNear({5, 9, 0}));
    EXPECT_THAT(off.GetObject().Position(), IsNear({10, 1, 0}));
}

TEST_F(NavigationTest, TheMeshAndARunningRebuildGoWithTheSurface) {
    Walker({0, 0, 0}).SetDestination({30, 0, 0});
    Block({8, 2, 8}, {60, 4, 1});
    _surface->RebuildAsync(_surface->Area(), _surface->Layers());
    _surface->GetObject().Destroy();
    // Twice the time a rebuild takes, so that one still running after its surface went would have
    // finished and brought a mesh back.
    RunFrames(2 * Navigation::RebuildFrames);
    EXPECT_EQ(_navigation->CalculatePath({0, 0, 0}, {5, 0, 0}).status, PathStatus::Invalid);
}

} // namespace
} // namespace engine
