#include "actors/Bots.h"

#include "actors/routes/RouteServices.h"
#include "actors/traffic/BotCarMove.h"
#include "engine/host/DataFolder.h"
#include "engine/physics/Collider.h"
#include "frame/factories/FXFactory.h"
#include "frame/factories/GameFactory.h"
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
        BotCar& car = *Get<IGameFactory>().CreateBotCar(
            std::to_string(kind), start.GetObject().TransformPoint({LaneOffset, 0, 0}), start.GetObject().Rotation());
        car.Initialize(Get<ICarRoadService>(), start, Get<Code::Infrastructure::IFXFactory>(), Get<IGameFactory>());
        return car;
    }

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
        NpcBotCharacter& jaywalker =
            PlacePedestrian(GetEngine(), "Student", car.GetObject().TransformPoint({0, 0, 12}));
        Player().WaitUntil([&] { return !jaywalker.IsAlive(); }, 3, "the accident");
        EXPECT_TRUE(car.IsDriving());
        jaywalker.Remove();
        car.GetObject().Require<IPushableObject>().OnPushed({}, 0);
        const Vec3 rammedAt = PlaceOf(car);
        Player().Wait(1);
        EXPECT_THAT(PlaceOf(car), IsNear(rammedAt, 0.3f));
        EXPECT_GT(car.GetObject().Up().y, 0.99f);
        car.Remove();
        EXPECT_THAT(Get<IGameFactory>().PersistentBotVehicles(), SizeIs(0));
    }
}

TEST_F(Traffic, ACarHurtsThePlayerCrawlsWhenItSmokesAndBlowsUp) {
    StartQuietTown();
    BotCar& car = Car();
    Teleport(car.GetObject().TransformPoint({0.8f, 0, 12}));
    Player().WaitUntil([&] { return HealthOf(Hero()) < 100; }, 3, "the car to hit him");
    EXPECT_NEAR(HealthOf(Hero()), 80, 0.5);
    EXPECT_NEAR(HealthOf(car), 180, 0.5);
    Teleport({0, 0, -20});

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
        if (crane)
            car.GetObject().SetPosition(hand.Position());
        Player().Wait(1.5);
        EXPECT_THAT(PlaceOf(car), IsNear(hand.Position(), 0.05f));
        EXPECT_NE(car.BoxCollider().Enabled(), crane);
        EXPECT_NE(car.MovableObject(), crane);
        car.FinishControlledMove();
        Player().Wait(3);
        EXPECT_THAT(PlaceOf(car), IsNear(hand.Position() - Vec3(0, 3, 0), 0.3f));
        EXPECT_TRUE(car.MovableObject() && !car.IsDriving());
        car.Remove();
    }
}

TEST_F(Traffic, ADamagedSaveBringsBackOnlyRealCarsAndItsPeopleStanding) {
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
