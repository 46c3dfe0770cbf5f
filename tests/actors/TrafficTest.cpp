/*
 * Tests the town's bot cars: accidents, lane keeping, damage, being carried, closed roads and
 * loading from a save. Most tests start a quiet town and create cars through the fixture's Car,
 * which places each at the same road point and initializes it with the services it drives by.
 * Those tests then step the simulation and look at position, health and driving state. The save
 * test takes another way in: it writes an encrypted file and lets the game restore cars and people
 * from it.
 */
#include "actors/Bots.h"

#include "actors/navigation/BakingNavMeshService.h"
#include "actors/routes/RouteServices.h"
#include "actors/traffic/BotCarMove.h"
#include "engine/host/DataFolder.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "frame/factories/FXFactory.h"
#include "frame/factories/GameFactory.h"
#include "frame/helpers/LayersData.h"
#include "frame/saves/JSONDataService.h"

namespace support {
namespace {

using namespace Code::Logic;
using Code::Infrastructure::IGameFactory;
using Code::Services::JSONDataService;
using engine::Vec3;
using testing::SizeIs;

class Traffic : public Play {
protected:
    /// Heading east along the north side of the square.
    BotCar& Car(int kind = 1) {
        auto& start = GetScene().Find("SquareNorth2")->Require<RoadPoint>();
        // The offset along the point's own right side puts the car in its lane from the start. It
        // is placed first and initialized afterwards, when it also learns which road point it
        // starts from.
        BotCar& car = *Get<IGameFactory>().CreateBotCar(
            std::to_string(kind), start.GetObject().TransformPoint({LaneOffset, 0, 0}), start.GetObject().Rotation());
        car.Initialize(Get<ICarRoadService>(), start, Get<Code::Infrastructure::IFXFactory>(), Get<IGameFactory>());
        return car;
    }

    // The file must be encrypted with the key that the game reads it with, and must be in place
    // before the load.
    void LoadSave(const std::string& json) {
        GetEngine().Get<engine::DataFolder>().Write("/Fallowmere_Buildings_SavedMapData.json",
                                                    JSONDataService::EncryptDecrypt(json, JSONDataService::Key));
        LoadGame();
    }
};

TEST_F(Traffic, EveryKindDrivesRunsDownAPedestrianAndRestsOnItsWheelsOnceRammed) {
    StartQuietTown();
    for (int kind = 1; kind <= IGameFactory::BotCarKinds; ++kind) {
        SCOPED_TRACE(kind);
        BotCar& car = Car(kind);
        // The pedestrian stands 12 metres ahead in the car's own directions, so he is in its way
        // whichever way it faces.
        NpcBotCharacter& jaywalker =
            PlacePedestrian(GetEngine(), "Student", car.GetObject().TransformPoint({0, 0, 12}));
        Player().WaitUntil([&] { return !jaywalker.IsAlive(); }, 3, "the accident");
        EXPECT_TRUE(car.IsDriving());
        jaywalker.Remove();
        // A push without direction or power counts as a ram but adds no motion. The car must then
        // come to rest on its wheels within 0.3 metres.
        car.GetObject().Require<IPushableObject>().OnPushed({}, 0);
        const Vec3 rammedAt = PlaceOf(car);
        Player().Wait(1);
        EXPECT_THAT(PlaceOf(car), IsNear(rammedAt, 0.3f));
        EXPECT_GT(car.GetObject().Up().y, 0.99f);
        car.Remove();
        EXPECT_THAT(Get<IGameFactory>().PersistentBotVehicles(), SizeIs(0));
    }
}

TEST_F(Traffic, TheTownsCarsKeepToTheRightOfTheRoad) {
    StartQuietTown();
    // Each connection is kept as a pair of end points; empty connections are skipped.
    std::vector<std::pair<Vec3, Vec3>> roads;
    for (const RoadPoint* point : GetScene().FindAll<RoadPoint>())
        for (const auto& next : point->ConnectedPoints())
            if (next)
                roads.emplace_back(point->Position(), next->Position());
    std::vector<BotCar*> cars;
    for (int kind = 1; kind <= 4; ++kind) {
        cars.push_back(&Car(kind));
        // All four cars start at the same point, so each needs two seconds to clear it for the
        // next.
        Player().Wait(2);
    }
    int right = 0, samples = 0;
    for (int frame = 0; frame < 60 * 40; ++frame) {
        Player().Step();
        for (const BotCar* car : cars) {
            const Vec3 at = PlaceOf(*car), heading = engine::Normalized(engine::Horizontal(car->GetObject().Forward()));
            // The centre line of the road that it runs along, whichever way that was drawn.
            std::optional<float> side;
            // Only roads within 8 metres count, and the limit shrinks with each match, so the
            // nearest one wins.
            float nearest = 8;
            for (const auto& [from, to] : roads) {
                const Vec3 along = engine::Normalized(engine::Horizontal(to - from));
                const float length = glm::length(engine::Horizontal(to - from)), t = glm::dot(at - from, along);
                const Vec3 across = engine::Horizontal(at - from) - along * t;
                // Skips a road when the car is beyond either end, when a nearer one is known, or
                // when it lies more than about 18 degrees off the car's heading (cosine 0.95). The
                // absolute value accepts roads drawn against the direction of travel.
                if (t < 0 || t > length || glm::length(across) > nearest || std::abs(glm::dot(along, heading)) < 0.95f)
                    continue;
                nearest = glm::length(across);
                // The vector is the car's right: heading along z, (0, 0, 1), gives (1, 0, 0). A
                // positive side therefore means right of the centre line.
                side = glm::dot(across, Vec3(heading.z, 0, -heading.x));
            }
            // Where no road fits, as in the middle of a turn, the frame is left out and does not
            // count as wrong.
            if (side) {
                ++samples;
                right += *side > 1;
            }
        }
    }
    // Guards the ratio below, which would mean little with few samples.
    ASSERT_GT(samples, 1000);
    EXPECT_GT(right, samples * 0.95) << right << " of " << samples << " on the right";
}

TEST_F(Traffic, ACarHurtsThePlayerCrawlsWhenItSmokesAndBlowsUp) {
    StartQuietTown();
    BotCar& car = Car();
    Teleport(car.GetObject().TransformPoint({0.8f, 0, 12}));
    Player().WaitUntil([&] { return HealthOf(Hero()) < 100; }, 3, "the car to hit him");
    EXPECT_NEAR(HealthOf(Hero()), 80, 0.5);
    EXPECT_NEAR(HealthOf(car), 180, 0.5);
    // Takes the player out of the car's way, so that a second hit does not change the health
    // figures.
    Teleport({0, 0, -20});

    // The car goes from 180 to 55 and slows to a crawl of 1.6. The 100 that follow are more than
    // it has left, so it explodes and hurts the enemy 4 metres beside it.
    ReceiverOf(car).TakeDamage(125);
    Player().Wait(1);
    EXPECT_NEAR(car.BotMove().CurrentSpeed(), 1.6, 0.01);
    const AggroBot& bystander = PlaceEnemy(GetEngine(), "Thug", car.GetObject().TransformPoint({4, 0, 0}));
    Player().Step();
    ReceiverOf(car).TakeDamage(100);
    EXPECT_EQ(HealthOf(bystander), 50);
    Player().Wait(0.5);
    EXPECT_GT(PlaceOf(car).y, 1);
}

TEST_F(Traffic, ACarThatWasCarriedFallsAndIsTrafficNoMore) {
    StartQuietTown();
    for (const ControlledMoveType carrier : {ControlledMoveType::Following, ControlledMoveType::HingeJoint}) {
        const bool crane = carrier == ControlledMoveType::HingeJoint;
        BotCar& car = Car();
        Player().Wait(1);
        engine::Object& hand = GetScene().Create("Hand");
        hand.SetPosition(PlaceOf(car) + Vec3(0, 3, 0));
        car.StartControlledMove(carrier, &hand, PlaceOf(car));
        // The crane's kind of carry leaves the moving to its caller, so the test lifts the car
        // itself. In the other kind the car follows the hand.
        if (crane)
            car.GetObject().SetPosition(hand.Position());
        Player().Wait(1.5);
        EXPECT_THAT(PlaceOf(car), IsNear(hand.Position(), 0.05f));
        // Only the crane's carry switches the box collider off and makes the car immovable; the
        // comparison with the flag checks both carriers at once.
        EXPECT_NE(car.BoxCollider().Enabled(), crane);
        EXPECT_NE(car.MovableObject(), crane);
        car.FinishControlledMove();
        Player().Wait(3);
        // The hand was 3 metres above the car, so the car must drop by that much and land where it
        // was picked up.
        EXPECT_THAT(PlaceOf(car), IsNear(hand.Position() - Vec3(0, 3, 0), 0.3f));
        EXPECT_TRUE(car.MovableObject() && !car.IsDriving());
        car.Remove();
    }
}

TEST_F(Traffic, ACarTurnsBackFromAShutRoadWaitsAndDrivesOnOnceItOpens) {
    using Code::StaticData::LayersData;
    using Code::StaticData::LayerType;
    StartQuietTown();
    // A pen round the car's first road point, shut across the road ahead of it.
    std::vector<engine::Ref<engine::Object>> pen;
    for (const auto& [center, size] : {std::pair(Vec3(-52, 1.5f, 62), Vec3(0.4f, 3, 22)),
                                       {Vec3(-26, 1.5f, 62), Vec3(0.4f, 3, 22)},
                                       {Vec3(-39, 1.5f, 51), Vec3(26, 3, 0.4f)},
                                       {Vec3(-39, 1.5f, 73), Vec3(26, 3, 0.4f)}}) {
        engine::Object& wall = GetScene().Create("Wall");
        wall.SetLayer(LayersData::LayerMaskByType(LayerType::Building));
        wall.SetPosition(center);
        wall.Add<engine::BoxCollider>().SetSize(size);
        pen.emplace_back(wall);
    }
    auto& baking = dynamic_cast<BakingNavMeshService&>(Get<IBakingNavMeshService>());
    // The walls must stand before the surface is baked, or the car would plan its way through
    // them.
    baking.BakeSurface();
    BotCar& car = Car();
    const auto inPen = [&] {
        const engine::Object& body = car.BoxCollider().GetObject();
        // Tests the car's turned box against the building layer and then by name, so that the
        // town's own houses do not count.
        const auto walls = GetEngine().Get<engine::Physics>().OverlapBox(
            body.TransformPoint(car.BoxCollider().Center()), car.BoxCollider().Size() / 2.0f, body.Rotation(),
            LayersData::LayerByTypes({LayerType::Building}), engine::Triggers::Ignore);
        return std::ranges::any_of(walls,
                                   [&](const engine::Collider* wall) { return wall->GetObject().Name() == "Wall"; });
    };
    // The check runs after every step, since a car that cut through a wall briefly would look fine
    // at the end.
    for (int frame = 0; frame < 600; ++frame) {
        Player().Step();
        ASSERT_FALSE(inPen()) << "at " << testing::PrintToString(PlaceOf(car));
    }
    // The car is waiting: it still counts as driving, but has no speed.
    EXPECT_TRUE(car.IsDriving());
    EXPECT_LT(car.BotMove().CurrentSpeed(), 0.01);
    // Heading back west, the right-hand lane is on the other side of the centre line at z 64, so
    // the offset is added.
    EXPECT_THAT(PlaceOf(car), IsNear({-40, -0.12f, 64 + LaneOffset}, 1)) << "back in the other lane";

    // This is the wall at x -26, across the road ahead. The step lets it disappear before the
    // surface is baked again, and reaching x -14 shows that the car has gone through the gap.
    pen[1]->Destroy();
    Player().Step();
    baking.BakeSurface();
    Player().WaitUntil([&] { return PlaceOf(car).x > -14; }, 10, "the car to drive on");
    EXPECT_TRUE(car.IsDriving());
}

TEST_F(Traffic, ADamagedSaveBringsBackOnlyRealCarsAndItsPeopleStanding) {
    // Of the four car entries just the one with Id 14 names a real kind. The others must be
    // dropped without stopping the load, so the entry after them and the Baker still arrive.
    LoadSave(R"({"Saved": true,
        "BotVehiclesData": {"ObjectPersistentData": [{"Id": "15"}, {"Id": ""}, {"Id": "1/../../Enemies/Ogre"}, {"Id": "14"}]},
        "BotCharactersData": {"ObjectPersistentData": [
            {"Id": "Baker", "Position": {"X": 9, "Y": 0, "Z": -9}, "Rotation": {"X": 0, "Y": 0, "Z": 0}}]}})");
    ASSERT_THAT(GetScene().FindAll<BotCar>(), SizeIs(1));
    EXPECT_EQ(GetScene().FindFirst<BotCar>()->Id(), "14");
    ASSERT_THAT(GetScene().FindAll<NpcBotCharacter>(), SizeIs(1));
    EXPECT_TRUE(GetScene().FindFirst<NpcBotCharacter>()->IsIn<IdleState>());
    EXPECT_TRUE(GetScene().FindFirst<NpcBotCharacter>()->RemovableObject());
}

} // namespace
} // namespace support
