/*
 * Checks the maps' scenery for gaps and blocked ways, using only navigation and physics queries.
 * Open has to come first, since it sets up the engine and the world in which the other helpers
 * look up places by path. Most ways are tested twice: CanWalk asks whether navigation finds a
 * complete path, and Obstacle whether the straight line is clear for a ball of a given size.
 */
#include "actors/routes/RoutePoints.h"
#include "engine/host/StandardSystems.h"
#include "engine/navigation/Navigation.h"
#include "engine/physics/Physics.h"
#include "frame/GameComponents.h"
#include "support/engine/EngineTest.h"

namespace Code::Logic {
namespace {

using namespace engine;

/// A map's scenery alone, without its player or installer.
class MapTest : public support::EngineTest {
protected:
    void Open(const std::string& map) {
        InstallStandardSystems(_engine);
        // The components must be registered before the template is built, because the map's
        // objects are made of them.
        RegisterGameComponents(_engine.GetRegistry());
        // The pieces join into one JSON object: for "Airport" it extends "Maps/Airport/World".
        _world = &Make(R"({"extends": "Maps/)" + map + R"(/World"})");
    }

    Vec3 Place(std::string_view path) const { return _world->Find(path)->Position(); }
    const std::vector<Object*>& Group(std::string_view path) const { return _world->Find(path)->Children(); }
    LayerMask Solids() { return _engine.GetContent().Layers().MaskOf({"Building", "Environment"}); }
    // A path that gets only part of the way counts as no path.
    bool CanWalk(Vec3 from, Vec3 to) { return _engine.Get<Navigation>().CalculatePath(from, to).IsComplete(); }

    /// What a ball rolling along the ground would run into, or nothing.
    std::string Obstacle(Vec3 from, Vec3 to, float radius) {
        // Lifts the ball by its radius, so that it touches the ground instead of starting halfway
        // in it.
        const Ray ray{from + axis::Up * radius, to - from};
        const auto hit = _engine.Get<Physics>().SphereCast(ray, radius, glm::distance(from, to), Solids());
        // Gives the path of the object that was hit, so a failed comparison with "" names what is
        // in the way.
        return hit ? hit->collider->GetObject().Path() : "";
    }

    Object* _world = nullptr;
};

class EveryMap : public MapTest, public testing::WithParamInterface<std::string> {};

TEST_P(EveryMap, HasAnOpenTourAndAClosedEdge) {
    Open(GetParam());
    Vec3 last = Place("PlayerStart");
    for (const Object* stop : Group("Tour")) {
        EXPECT_TRUE(CanWalk(last, stop->Position())) << stop->Name();
        EXPECT_EQ(Obstacle(last, stop->Position(), 0.6f), "") << stop->Name();
        // The tour is a chain: each leg starts where the last one ended, so the order of the stops
        // matters.
        last = stop->Position();
    }
    if (_world->Find("MonsterPoints")) {
        for (const Object* point : Group("MonsterPoints"))
            EXPECT_TRUE(CanWalk(point->Position(), Place("PlayerStart"))) << point->Name();
    }

    Physics& physics = _engine.Get<Physics>();
    // Looks in eight directions, 45 degrees apart, from 140 metres up. The edge must therefore be
    // at least that high.
    for (float yaw = 0; yaw < 360; yaw += 45) {
        const Vec3 outwards = Euler(0, yaw, 0) * axis::Forward;
        const auto wall = physics.Raycast({axis::Up * 140.0f, outwards});
        // Stops the test if there is no wall, since its point is used next.
        ASSERT_TRUE(wall) << yaw;
        // Looks straight down one metre inside the wall, where there must still be ground.
        EXPECT_TRUE(physics.Raycast({wall->point - outwards, -axis::Up}, Infinity,
                                    _engine.GetContent().Layers().MaskOf({"Ground"})))
            << yaw;
    }
    // Something must close the map from above as well, between 140 and 160 metres.
    EXPECT_TRUE(physics.Raycast({axis::Up * 140.0f, axis::Up}, 20, LayerMask::All()));
}

// Uses the map's name as the test's suffix, so it may hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Maps, EveryMap, testing::Values("Fallowmere", "Airport", "Meadow", "Construction"),
                         [](const auto& map) { return map.param; });

TEST_F(MapTest, TheTownsRoutesAreClear) {
    // Radii of the ball that Obstacle rolls along: 0.9 keeps 1.8 metres free on a walking route,
    // and 6 keeps 12 metres free on a road.
    constexpr float Elbowroom = 0.9f, ClearHalfRoad = 6;
    Open("Fallowmere");
    for (const WalkingPoint* point : _scene.FindAll<WalkingPoint>())
        for (const auto& next : point->ConnectedPoints()) {
            SCOPED_TRACE(point->GetObject().Name() + " to " + next->GetObject().Name());
            EXPECT_TRUE(CanWalk(point->Position(), next->Position()));
            EXPECT_EQ(Obstacle(point->Position(), next->Position(), Elbowroom), "");
        }
    for (const RoadPoint* point : _scene.FindAll<RoadPoint>()) {
        SCOPED_TRACE(point->GetObject().Name());
        // A road point has to face its LookingAtPoint. The difference is normalized because
        // Forward has length 1.
        EXPECT_THAT(point->GetObject().Forward(),
                    support::IsNear(Normalized(point->LookingAtPoint().Position() - point->Position())));
        for (const auto& next : point->ConnectedPoints()) {
            EXPECT_TRUE(CanWalk(point->Position(), next->Position()));
            EXPECT_EQ(Obstacle(point->Position(), next->Position(), ClearHalfRoad), "");
        }
    }
    EXPECT_TRUE(CanWalk(Place("OpenHouse/Doorstep"), Place("OpenHouse/Inside")));
    EXPECT_TRUE(CanWalk(Place("PlayerStart"), Place("Tower/LadderFoot")));
}

TEST_F(MapTest, TheRampsOfTheUnfinishedBlockLeadToItsRoof) {
    Open("Construction");
    // The roof lies above the start, so a complete path exists only if the ramps join up all the
    // way.
    EXPECT_TRUE(CanWalk(Place("PlayerStart"), Place("Frame/Roof")));
}

} // namespace
} // namespace Code::Logic
