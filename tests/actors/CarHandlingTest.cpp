/*
 * Drives the cars of the vehicle data over a proving ground and checks speed, steering, tilt,
 * climbing and jumping. SetUp starts the airport map and then adds the proving ground, because the
 * start positions are offsets from Ground. Three of the tests hand a trial to ForEachCar, which
 * seats the player, runs the trial and clears up; the jump test places a single saloon itself.
 * WorstTilt and TurnRight measure while the simulation runs, inside a condition that WaitUntil
 * polls.
 */
#include "support/game/Play.h"

#include "actors/vehicles/Car.h"
#include "actors/vehicles/WheelVehicle.h"
#include "engine/physics/RigidBody.h"
#include "frame/staticdata/StaticDataService.h"

namespace support {
namespace {

using namespace Code::Logic;
using engine::Vec3;

const Vec3 Ground{1500, 0, 0};

/// Every car of the catalogue, on a proving ground.
class CarHandling : public Play {
protected:
    void SetUp() override {
        Play::SetUp();
        StartMap(MapType::Airport);
        GetScene().Instantiate("Vehicles/ProvingGround", Ground);
    }

    /// Runs `trial` with the player in each car in turn.
    void ForEachCar(Vec3 start, float heading, const std::function<void(const Vehicle&)>& trial) {
        for (const auto& item : Get<Code::Services::IStaticDataService>().InventoryStaticData().VehicleDatas) {
            SCOPED_TRACE(item.ID);
            Vehicle& car = PlaceVehicle(item.ID, Ground + start, heading);
            // Whether an entry is a car shows on the placed object, so every vehicle is placed
            // first and one without a Car component is removed again undriven.
            if (car.GetObject().Get<Car>()) {
                StandBeside(car);
                EnterVehicle(car);
                trial(car);
                // A trial may return with Gas still held. Letting go here keeps it out of the next
                // car's run.
                Player().ReleaseAll();
            }
            car.Remove();
            Player().Step();
        }
    }

    /// The furthest that the car leans or pitches until then, in degrees.
    float WorstTilt(const Vehicle& car, const std::function<bool()>& until) {
        float worst = 0;
        Player().WaitUntil(
            [&] {
                // The tilt is recorded before the condition is asked, so the step that ends the
                // wait counts too.
                worst = glm::max(worst, engine::AngleBetween(car.GetObject().Up(), engine::axis::Up));
                return until();
            },
            10);
        return worst;
    }

    /// Turns a right angle, and gives the metres it went on before that was done.
    float TurnRight(const Vehicle& car) {
        const Vec3 from = car.GetObject().Position(), heading = car.GetObject().Forward();
        Player().Hold("TurnRight");
        // The dot product with the first heading falls from 1 to 0 at a right angle, so a negative
        // value means that the car has turned past 90 degrees.
        EXPECT_LT(WorstTilt(car, [&] { return glm::dot(car.GetObject().Forward(), heading) < 0; }), 5);
        Player().Release("TurnRight");
        return glm::dot(car.GetObject().Position() - from, heading);
    }
};

TEST_F(CarHandling, PullsAwayTurnsReachesItsTopSpeedAndStops) {
    ForEachCar({}, 0, [&](const Vehicle& car) {
        const float top = car.GetObject().Require<Axlework::WheelVehicle>().MaxSpeed();
        Player().Hold("Gas");
        Player().WaitUntil([&] { return ForwardSpeed(car) > 40; }, 3, "40 km/h");
        EXPECT_LT(TurnRight(car), 20);

        Player().WaitUntil([&] { return ForwardSpeed(car) > top; }, 6, "the top speed");
        Player().Wait(1);
        EXPECT_NEAR(ForwardSpeed(car), top, 1.5f);
        TurnRight(car);
        Player().Wait(0.5);
        EXPECT_LT(glm::length(car.Body().AngularVelocity()), 0.2f);
        Player().Release("Gas");
        BrakeToAStop(car);
    });
}

TEST_F(CarHandling, CrossesKerbsFromAStandstillAndAtSpeed) {
    // A heading of 195 points along negative z, 15 degrees off the axis. The trial ends 40 metres
    // on, at z -135.
    ForEachCar({0, 0, -95}, 195, [&](const Vehicle& car) {
        Player().Hold("Gas");
        const float tilt = WorstTilt(car, [&] { return car.GetObject().Position().z < -135; });
        EXPECT_LT(tilt, 10);
        EXPECT_GT(ForwardSpeed(car), 40);
    });
}

TEST_F(CarHandling, ClimbsASlopeAndStaysThereWhenLeftWithTheGasHeld) {
    ForEachCar({300, 8.4f, -309}, 0, [&](const Vehicle& car) {
        const float height = car.GetObject().Position().y;
        Player().Hold("Gas");
        Player().WaitUntil([&] { return car.GetObject().Position().y > height + 2; }, 4, "the climb");
        LeaveVehicle();
        Player().Wait(3);
        const Vec3 parked = car.GetObject().Position();
        Player().Wait(2);
        // Two seconds may move the car by a centimetre at most, so even a slow creep down the
        // slope fails.
        EXPECT_THAT(car.GetObject().Position(), IsNear(parked, 0.01f));
    });
}

TEST_F(CarHandling, KeepsItsSpeedThroughAJump) {
    const Vehicle& car = PlaceVehicle("Saloon", Ground + Vec3{300, 8.4f, -309});
    // The vertical part is left out, since falling changes it during the jump.
    const auto speedOverGround = [&] { return glm::length(engine::Horizontal(car.Body().Velocity())); };
    StandBeside(car);
    EnterVehicle(car);
    Player().Hold("Gas");
    Player().WaitUntil([&] { return car.GetObject().Position().z > -278; }, 6, "the end of the slope");
    Player().Release("Gas");
    const float takeOff = speedOverGround();
    Player().Wait(1.5);
    EXPECT_NEAR(speedOverGround(), takeOff, 1);
}

} // namespace
} // namespace support
