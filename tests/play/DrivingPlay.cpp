/*
 * Drives the game's vehicles through the on-screen controls. One test takes a car round a block
 * and through a save, another rams a wall until the car is dead and the hero revived, and the last
 * moves each vehicle of the catalogue down the runway. All of them stand the hero near a vehicle
 * and enter it before touching its controls, and read the outcome from positions, health and the
 * parts that are shown.
 */
#include "support/game/Play.h"

#include "actors/interactions/VehicleSeat.h"
#include "actors/vehicles/Car.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "frame/staticdata/StaticDataService.h"
#include "player/character/PlayerCharacter.h"
#include "player/damage/Health.h"
#include "player/weapons/WeaponModeService.h"
#include "ui/inventory/InventoryTabType.h"

#include <set>

namespace support {

using namespace Code::Logic;
using engine::Horizontal;
using engine::Vec3;

namespace {

// Vehicles in the airport tests start here and head along +z.
const Vec3 RunwayStart{-70, 0, -240};

// A part that does not exist counts as not shown, so a false result does not prove that the
// vehicle has it.
bool Shows(const Vehicle& vehicle, std::string_view part) {
    const engine::Object* object = vehicle.GetObject().Find(part);
    return object && object->ActiveInHierarchy();
}

} // namespace

TEST_F(Play, DriveACar) {
    StartQuietTown();
    Teleport({64, 0, 74});
    engine::Object& object = Spawn(Code::UI::InventoryTabType::Vehicles, "Hatchback", Vec3{64, -0.12f, 82});
    const auto& car = object.Require<Vehicle>();
    Player().Wait(1);
    Player().Shot("DriveACar-1-spawned");

    EnterVehicle(car);
    EXPECT_TRUE(Shows(car, "Driver"));
    for (const char* hidden : {"JoystickCanvas/Stick", "JumpButton", "InventoryButton", "HealthBarPlayer"})
        EXPECT_FALSE(Player().IsShown(hidden)) << hidden;

    for (const Vec3& corner : {Vec3{64, 0, 108}, {64, 0, 126}, {126, 0, 128}, {128, 0, 66}, {66, 0, 64}, {64, 0, 90}}) {
        DriveTo(car, corner, 40);
        EXPECT_GT(object.Up().y, 0.98f);
        if (corner.x == 126)
            Player().Shot("DriveACar-2-driving");
    }
    // The brake pedal also reverses, so the car must be standing before the next hold can be
    // measured as backing up.
    BrakeToAStop(car);
    // Both are copies, taken before the car moves again.
    const Vec3 stopped = object.Position(), heading = object.Forward();
    Player().HoldFor("Brake", 1.5);
    Player().Wait(3);
    // Projected on the old heading, a move backwards is negative: rolling back 5 gives -5, and
    // sideways drift adds nothing.
    EXPECT_LT(glm::dot(object.Position() - stopped, heading), -4);

    LeaveVehicle();
    Player().Wait(1);
    Player().Shot("DriveACar-3-out");
    EXPECT_FALSE(Shows(car, "Driver"));
    EXPECT_FALSE(Player().IsShown("Gas"));
    for (const char* shown : {"JoystickCanvas/Stick", "JumpButton", "InventoryButton", "HealthBarPlayer"})
        EXPECT_TRUE(Player().IsShown(shown)) << shown;
    WalkTo(object.Position() - object.Right() * 4.0f);

    // The pose is copied because the car is looked up afresh after loading, and the old object is
    // not used again.
    const engine::Pose parked = object.WorldPose();
    SaveGame();
    LoadGame();
    Player().Wait(1);
    const auto cars = GetScene().FindAll<Car>();
    // Stops the test here if the count is wrong, since the lines below index the first car.
    ASSERT_EQ(cars.size(), 1u);
    EXPECT_EQ(cars[0]->Id(), "Hatchback");
    EXPECT_THAT(cars[0]->GetObject().Position(), IsNear(parked.position, 0.05f));
    EXPECT_LT(engine::AngleBetween(cars[0]->GetObject().Rotation(), parked.rotation), 1);
    StandBeside(*cars[0]);
    EnterVehicle(*cars[0]);
}

TEST_F(Play, WreckACar) {
    StartMap(MapType::Airport);
    GetScene().Instantiate("Vehicles/CrashWall", RunwayStart + Vec3{0, 0, 60});
    const Vehicle& car = PlaceVehicle("SportsCar", RunwayStart);
    const auto& health = car.GetObject().Require<Health>();
    auto& weaponMode = Get<IWeaponModeService>();
    // Set before the crash so that the revived hero can be checked for still having this mode.
    weaponMode.ChangeStateTo(WeaponModeState::DisabledShown, false);
    StandBeside(car);
    EnterVehicle(car);

    // Backs away, and gives the speed at which it comes back into the wall.
    const auto ram = [&] {
        Player().Hold("Brake");
        // The wall stands 60 from the start, so backing to 25 leaves a run-up of about 35.
        Player().WaitUntil([&] { return car.GetObject().Position().z < RunwayStart.z + 25; }, 10, "a run-up");
        Player().Release("Brake");
        const float before = health.CurrentHealth();
        float speed = 0;
        Player().Hold("Gas");
        // The comma makes the right side false after storing the speed, so the wait goes on and
        // refreshes it. Once health has dropped the left side ends the wait first, and the speed
        // kept is the one from just before the impact.
        Player().WaitUntil([&] { return health.CurrentHealth() < before || (speed = ForwardSpeed(car), false); }, 15,
                           "the crash");
        Player().Release("Gas");
        // The loss is compared just for crashes the car survives. A hit at 80 should cost 0.8 * 80
        // = 64, give or take 2.
        if (car.IsAlive()) {
            EXPECT_NEAR(before - health.CurrentHealth(), 0.8f * speed, 2);
        }
        Player().Wait(1.1);
        return speed;
    };
    // A healthy car still reaches more than 70 on this run-up. The loop ends at 30 percent health,
    // where the smoke must show while the car is alive.
    while (health.CurrentHealth() > 0.3f * health.MaxHealth())
        EXPECT_GT(ram(), 70);
    ASSERT_TRUE(car.IsAlive());
    EXPECT_TRUE(Shows(car, "SmokeBlack_FX"));
    Player().Shot("WreckACar-1-smoking");

    // From here the car limps: it comes back at 0.3 * 160 = 48, within 2, so each further hit
    // costs about 38.
    while (car.IsAlive())
        EXPECT_NEAR(ram(), 0.3f * 160, 2);
    EXPECT_TRUE(Shows(car, "FireSmoke_Vehicle_FX"));
    EXPECT_FALSE(Player().CanTap("Exit"));
    Player().Wait(3);
    Player().Shot("WreckACar-2-dead");

    Player().Tap("ReviveButton");
    Player().Wait(2.5);
    // The position checks below mean something only if the hero is back in the scene.
    ASSERT_TRUE(Hero().GetObject().ActiveSelf());
    EXPECT_EQ(weaponMode.CurrentState(), WeaponModeState::DisabledShown);
    EXPECT_NEAR(HeroPosition().y, 0, 0.15f);
    // Height is left out of the distance, which must lie between 1.5 and 3.5: beside the wreck and
    // not inside it.
    EXPECT_NEAR(glm::length(Horizontal(HeroPosition() - car.GetObject().Position())), 2.5f, 1);
    LookAt(car.GetObject().Position() + engine::axis::Up);
    Player().Shot("WreckACar-3-revived");

    // A wreck is solid, and seats nobody.
    EXPECT_THROW(WalkTo(car.GetObject().Position()), DriverError);
    // Walking into the wreck fails to arrive, and the hero must not have vanished into a seat on
    // the way.
    EXPECT_TRUE(Hero().GetObject().ActiveSelf());
}

TEST_F(Play, EveryVehicleMoves) {
    StartMap(MapType::Airport);
    const auto& catalogue = Get<Code::Services::IStaticDataService>().InventoryStaticData();
    // The finish lies 60 down the runway; the check after the trip asks for more than 50, which
    // leaves room for stopping short.
    const Vec3 goal = RunwayStart + Vec3{0, 0, 60};
    const auto fly = [&](const Vehicle& aircraft) {
        FlyTo(aircraft, goal + Vec3{0, 8, 0});
        Land(aircraft);
    };
    // How each family covers the distance and comes to rest.
    const std::map<AutoInteractableType, std::function<void(const Vehicle&)>> travel{
        {AutoInteractableType::Car,
         [&](const Vehicle& car) {
             DriveTo(car, goal, 60);
             BrakeToAStop(car);
         }},
        {AutoInteractableType::Helicopter, fly},
        {AutoInteractableType::Airplane, fly},
    };

    // Holds the vehicle types seen so far. An insert that reports false means that two entries
    // share one type, and the final size fixes how many there are.
    std::set<VehicleIdType> models;
    for (const auto* tab : {&catalogue.VehicleDatas, &catalogue.MachineryDatas}) {
        for (const auto& item : *tab) {
            SCOPED_TRACE(item.ID);
            Vehicle& vehicle = PlaceVehicle(item.ID, RunwayStart);
            const engine::Object& object = vehicle.GetObject();
            EXPECT_TRUE(models.insert(vehicle.GetVehicleIdType()).second);
            // Three seconds to settle, after which the vehicle must rest upright, almost exactly
            // where it was placed.
            Player().Wait(3);
            EXPECT_THAT(object.Position(), IsNear(RunwayStart, 0.08f));
            EXPECT_LT(glm::length(vehicle.Body().Velocity()), 0.01f);
            EXPECT_GT(object.Up().y, 0.999f);

            StandBeside(vehicle);
            EnterVehicle(vehicle);
            // The seat tells the family. A family without an entry in the map makes at() throw, so
            // a new kind of vehicle needs its own way to travel.
            travel.at(object.GetInChildren<VehicleSeat>()->GetInteractableType())(vehicle);
            EXPECT_GT(glm::length(Horizontal(object.Position() - RunwayStart)), 50);

            LeaveVehicle();
            // Walks clear on the left before the vehicle is removed, and shows that the hero was
            // let out at ground level.
            WalkTo(HeroPosition() - object.Right() * 3.0f);
            EXPECT_NEAR(HeroPosition().y, 0, 0.15f);
            vehicle.Remove();
            Player().Step();
        }
    }
    EXPECT_EQ(models.size(), 31u);
}

} // namespace support
