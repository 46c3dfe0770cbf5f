/*
 * Puts a house across a road and watches the bot cars for a minute, to see that they come near it
 * without their bodies entering its walls. The house is placed once the road is clear, and cars
 * are told apart by name and id. Afterwards the doorway is narrowed and the navigation surface
 * baked again, to see that a pedestrian still gets in where a wide walker has no complete path.
 */
#include "actors/Bots.h"

#include "actors/navigation/BakingNavMeshService.h"
#include "engine/navigation/Navigation.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "frame/helpers/LayersData.h"

#include <set>

namespace support {
namespace {

using namespace Code::Logic;
using Code::StaticData::LayersData;
using Code::StaticData::LayerType;
using Code::UI::InventoryTabType;
using engine::Ref;
using engine::Vec3;

/// Whether the box round all of the car's body reaches into one of the building's walls.
bool RunsIntoWalls(const BotCar& car, const engine::Object& building) {
    // The overlap is given the box's centre in the world and half its scaled size: a side of 4 at
    // scale 1 gives 2. Walls of other buildings may be found too, and IsWithin drops them.
    const engine::BoxCollider& box = car.BoxCollider();
    const engine::Object& body = box.GetObject();
    const auto walls = body.GetEngine().Get<engine::Physics>().OverlapBox(
        body.TransformPoint(box.Center()), box.Size() * body.WorldPose().scale / 2.0f, body.Rotation(),
        LayersData::LayerByTypes({LayerType::Building}), engine::Triggers::Ignore);
    return std::ranges::any_of(walls,
                               [&](const engine::Collider* wall) { return wall->GetObject().IsWithin(building); });
}

TEST_F(Play, RoadBlockedByAHouse) {
    // Across the road north of the square, which both ways round the town take.
    const Vec3 site{0, 0, 64};
    constexpr float Seconds = 60, Near = 12;
    StartMap();
    Teleport(site - Vec3(0, 0, 14));
    // A car already close by could be caught inside the house when it appears.
    Player().WaitUntil(
        [&] {
            return std::ranges::none_of(GetScene().FindAll<BotCar>(),
                                        [&](const BotCar* car) { return glm::distance(PlaceOf(*car), site) < 40; });
        },
        60, "the road to be clear");
    const Ref grocery = Spawn(InventoryTabType::Buildings, "Grocery", site);
    CloseInventory();
    ASSERT_LT(glm::distance(grocery->Position(), site), 3);
    // On the square, watching the house from the side that the cars come from going east.
    const Vec3 watch = site + Vec3(-22, 0, -14);
    Teleport(watch, 60);
    LookAt(site + Vec3(-6, 1, 0));

    std::map<std::string, int> framesInWalls;
    std::set<std::string> cameNear;
    const double end = GetEngine().Time().Now() + Seconds;
    while (GetEngine().Time().Now() < end) {
        Player().Step();
        for (const BotCar* car : GetScene().FindAll<BotCar>()) {
            if (!car->IsDriving())
                continue;
            const std::string name = car->GetObject().Name() + "#" + std::to_string(car->GetObject().Id());
            // A car gets an entry here when it touches a wall, so an empty map means that none
            // did.
            if (RunsIntoWalls(*car, *grocery))
                ++framesInWalls[name];
            // The insertion comes after the distance test, so just the near cars are counted, and
            // it succeeds once for each car. With the size check, the picture is taken for the
            // first car alone.
            if (glm::distance(PlaceOf(*car), grocery->Position()) < Near && cameNear.insert(name).second &&
                cameNear.size() == 1)
                Player().Shot("RoadBlockedByAHouse-1-turning");
        }
    }
    EXPECT_THAT(framesInWalls, testing::IsEmpty());
    // Without this the test would pass even if no car ever came by.
    EXPECT_GE(cameNear.size(), 2u) << "the cars met the house";

    // People still go in through a doorway 1.6 m wide: its door, with a post that narrows it.
    const engine::Object& shell = *grocery->Find("Doorstep")->Parent();
    engine::Object& post = GetScene().Create("Post");
    post.SetLayer(LayersData::LayerMaskByType(LayerType::Building));
    post.SetPositionAndRotation(shell.TransformPoint({0.8f, 1.5f, 4.85f}), shell.Rotation());
    // On an unscaled shell the post spans 0.4 to 1.2 to the side of the shell's middle.
    post.Add<engine::BoxCollider>().SetSize({0.8f, 3, 0.3f});
    // Baked once the post has its collider, so that the new surface can take it into account. The
    // cast throws std::bad_cast if another class provides the service.
    dynamic_cast<BakingNavMeshService&>(Get<IBakingNavMeshService>()).BakeSurface();
    const Vec3 doorstep = shell.Find("Doorstep")->Position(), inside = shell.Find("Inside")->Position();
    EXPECT_FALSE(
        GetEngine().Get<engine::Navigation>().CalculatePath(doorstep, inside, engine::Clearance::Wide).IsComplete());
    NpcBotCharacter& shopper = PlacePedestrian(GetEngine(), "Student", doorstep);
    shopper.GetObject().Require<BotCharacterMove>().MoveTo(inside);
    Player().WaitUntil([&] { return glm::distance(PlaceOf(shopper), inside) < 0.3f; }, 15, "the shopper to go in");
}

} // namespace
} // namespace support
