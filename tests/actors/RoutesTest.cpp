/*
 * Tests the choice of the next place to go, for walkers on connected points, for wanderers round a
 * centre and for cars in their lane. Most choices are random, so the tests draw many times and
 * compare the set or the bounds of what came out. LaneTarget is a plain calculation and needs no
 * scene.
 */
#include "actors/routes/RandomTargetService.h"
#include "actors/routes/RouteServices.h"
#include "actors/traffic/BotCarStates.h"
#include "support/game/Play.h"

#include <set>

namespace support {
namespace {

using namespace Code::Logic;
using engine::Vec3;
using testing::ElementsAre;

using Routes = Play;

// Collects the distinct names from a hundred draws, sorted by the set. With six equally likely
// names, the chance that a given one never appears is about one in a hundred million.
template <class Draw>
std::set<std::string> NamesDrawn(Draw draw) {
    std::set<std::string> names;
    for (int attempt = 0; attempt < 100; ++attempt)
        names.insert(draw().GetObject().Name());
    return names;
}

TEST_F(Routes, NobodyTurnsBackButAtADeadEnd) {
    GetEngine().GetContent().Define("Graph", "template", R"({"children": {
        "Hub": {"components": {"WalkingPoint": {"_connectedPoints": ["A", "B", "C"]}}},
        "A": {"components": {"WalkingPoint": {"_connectedPoints": ["Hub"]}}},
        "B": {"components": {"WalkingPoint": {}}}, "C": {"components": {"WalkingPoint": {}}}}})");
    const engine::Object& graph = GetScene().Instantiate("Graph");
    const auto point = [&](const char* name) -> auto& {
        return graph.Find(name)->Require<WalkingPoint>();
    };
    // A different object that is also called B. Coming from it still rules out the hub's own B, so
    // the way back is recognised by name and not by identity.
    auto& namesake = GetScene().Create("B").Add<WalkingPoint>();

    EXPECT_THAT(NamesDrawn([&]() -> auto& { return point("Hub").GetNextPointRandom(namesake); }),
                ElementsAre("A", "C"));
    // A leads nowhere but to the hub, so here turning back is allowed.
    EXPECT_EQ(&point("A").GetNextPointRandom(point("Hub")), &point("Hub"));
}

TEST_F(Routes, AWalkerStartsAtOneOfTheSixNearestPoints) {
    WalkingStreetsService streets;
    EXPECT_EQ(streets.GetRandomFromClosestPoints({}), nullptr);
    const auto points = std::make_shared<std::vector<engine::Ref<WalkingPoint>>>();
    // The distances are out of order, so a service that took the first six instead of the nearest
    // six would fail.
    for (const int distance : {9, 3, 7, 1, 8, 5, 2, 6, 4}) {
        engine::Object& place = GetScene().Create(std::to_string(distance));
        place.SetPosition(engine::axis::Right * static_cast<float>(distance));
        points->emplace_back(place.Add<WalkingPoint>());
    }
    streets.SetWalkingPoints(points);

    EXPECT_EQ(streets.GetClosestPoint({})->GetObject().Name(), "1");
    EXPECT_THAT(NamesDrawn([&]() -> auto& { return *streets.GetRandomFromClosestPoints({}); }),
                ElementsAre("1", "2", "3", "4", "5", "6"));
}

TEST_F(Routes, AWandererThatStraysIsDrawnBackToTheCentre) {
    struct Case {
        Vec3 extents;
        float limit, least, most;
    };
    engine::Object& bot = GetScene().Create("Bot");
    for (const auto& [extents, limit, least, most] : {Case{{400, 20, 300}, 249, 15, 25}, {{80, 0, 60}, 50, 7, 15}}) {
        const RandomTargetService targets(GetScene().Create("Centre"), extents);
        const auto steps = [&](float from) {
            bot.SetPosition({from, 0, 0});
            engine::Bounds all;
            for (int attempt = 0; attempt < 500; ++attempt)
                all.Include(targets.GetTargetPointForCharacter(bot) - bot.Position());
            // The bounds hold the steps relative to the bot, not the places it would reach.
            return all;
        };
        // One metre beyond the limit the bot must head straight for the centre, which lies along
        // negative x, by between least and most metres. One metre inside it may go either way on
        // both axes; the margin of 4 allows for random draws that miss the corner.
        const engine::Bounds strayed = steps(limit + 1), free = steps(limit - 1);
        EXPECT_THAT(strayed.min, IsNear({-most, 0, 0}, 0.3f));
        EXPECT_THAT(strayed.max, IsNear({-least, 0, 0}, 0.3f));
        EXPECT_THAT(free.max, IsNear({most, 0, most}, 4));
    }
}

TEST(Lanes, ACarKeepsRightAndTurnsEarlyToTheRightAndLateToTheLeft) {
    const Vec3 next{0, 0, 10};
    // The lane lies 3.5 metres to the right of a road that runs along z. A left turn aims 2 metres
    // past the junction at z 10, a right turn 6 metres before it, and a road that bends just
    // slightly aims at the junction itself.
    EXPECT_THAT(LaneTarget({}, next, {-5, 0, 10}), IsNear({3.5f, 0, 12}));
    EXPECT_THAT(LaneTarget({}, next, {5, 0, 10}), IsNear({3.5f, 0, 4}));
    EXPECT_THAT(LaneTarget({}, next, {1, 0, 20}), IsNear({3.5f, 0, 10}));
}

} // namespace
} // namespace support
