/*
 * Stages vehicles for a test and then rides them by the on-screen controls. Placing a vehicle and
 * standing the player beside it go straight to the spawning service and `Teleport`, while getting
 * in, driving, braking and getting out act through the `Driver`. The panel controls belong to the
 * ride, so `EnterVehicle` comes before `DriveTo` and `BrakeToAStop`. `DriveTo` leaves the car
 * rolling, so a test that needs it standing calls `BrakeToAStop` next.
 */
#include "support/game/Play.h"

#include "actors/interactions/VehicleSeat.h"
#include "actors/vehicles/Vehicle.h"
#include "actors/vehicles/WheelVehicle.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "player/character/PlayerCharacter.h"
#include "world/spawning/InventorySpawningService.h"

namespace support {

using Code::Logic::ControlType;
using Code::Logic::Vehicle;
using engine::Horizontal;
using engine::Vec3;

// Only the velocity along the nose counts, so a purely sideways slide reads as 0.
float ForwardSpeed(const Vehicle& vehicle) {
    return glm::dot(vehicle.Body().Velocity(), vehicle.GetObject().Forward()) *
           Axlework::WheelVehicle::KilometresPerHour;
}

Vehicle& Play::PlaceVehicle(const std::string& id, Vec3 position, float heading) {
    const engine::Ref object =
        Get<Code::Services::IInventorySpawningService>().SpawnVehicle(id, position, engine::Euler(0, heading, 0), true);
    return object->Require<Vehicle>();
}

void Play::StandBeside(const Vehicle& vehicle) {
    constexpr float Clearance = 2;
    const engine::Object& body = vehicle.GetObject();
    const Vec3 seat = engine::Ref(body.GetInChildren<Code::Logic::VehicleSeat>())->GetObject().Position();
    // The spot is level with the vehicle's origin instead of the raised seat. A vehicle with yaw 0
    // has its left at -x, so he stands there with heading 90, facing it.
    const Vec3 spot = engine::WithY(seat, body.Position().y) - body.Right() * Clearance;
    Teleport(spot, engine::EulerAngles(body.Rotation()).y + 90);
}

void Play::EnterVehicle(const Vehicle& vehicle, Driver::Where where) {
    constexpr double SeatPauseSeconds = 2.1;
    const engine::Ref seat = vehicle.GetObject().GetInChildren<Code::Logic::VehicleSeat>();
    CloseInventory();
    Player().Wait(SeatPauseSeconds);
    // Getting in deactivates his character, which ends the walk early. Reaching the seat without
    // getting in also ends it, so the control type decides whether it worked.
    WalkTo(seat->GetObject().Position(), {}, where);
    if (vehicle.CurrentControlType() != ControlType::Player)
        throw DriverError("The player did not get into " + vehicle.GetObject().Name(), where);
}

void Play::LeaveVehicle(Driver::Where where) {
    Player().Tap({"PlayerControlCanvas/Exit", where});
    Player().WaitUntil([&] { return Hero().GetObject().ActiveSelf(); }, 1, "the player to get out", where);
}

void Play::DriveTo(const Vehicle& car, Vec3 position, float speed, Driver::Where where) {
    constexpr float Near = 6, StraightDegrees = 4, SlowestPace = 2, SpareSeconds = 8;
    const engine::Ref body = car.GetObject();
    const auto wayLeft = [&] { return Horizontal(position - body->Position()); };
    // A goal 100 m away allows 100 / 2 + 8 = 58 seconds.
    const double deadline = GetEngine().Time().RealNow() + glm::length(wayLeft()) / SlowestPace + SpareSeconds;
    Player().Push({"Steering", where}, {});
    bool gas = false;
    while (glm::length(wayLeft()) > Near) {
        if (GetEngine().Time().RealNow() > deadline)
            throw DriverError(fmt::format("The car is stuck {:.1f} m from its goal", glm::length(wayLeft())), where);
        // `std::exchange` gives the previous state, so the pedal is touched only when the car
        // crosses the speed limit, not on each pass.
        if (const bool slow = ForwardSpeed(car) < speed; std::exchange(gas, slow) != slow)
            slow ? Player().Hold({"Gas", where}) : Player().Release("Gas");
        // The steering is all or nothing: 10 degrees off gives full lock to that side, 3 degrees
        // off gives none, which keeps the car from weaving about the line.
        const float turn = engine::SignedAngle(Horizontal(body->Forward()), wayLeft(), engine::axis::Up);
        Player().Push({"Steering", where}, {glm::abs(turn) > StraightDegrees ? glm::sign(turn) : 0, 0});
    }
    Player().ReleaseAll();
}

void Play::BrakeToAStop(const Vehicle& car, Driver::Where where) {
    constexpr float WalkingSpeed = 4, LongestSeconds = 6;
    Player().Hold({"Brake", where});
    // The speed is signed, so a car that is reversing passes this at once. The second wait uses
    // the absolute value and needs a real standstill.
    Player().WaitUntil([&] { return ForwardSpeed(car) < WalkingSpeed; }, LongestSeconds, "the car to slow", where);
    Player().Release("Brake");
    Player().WaitUntil([&] { return glm::abs(ForwardSpeed(car)) < 0.1f; }, LongestSeconds, "the car to stop", where);
}

} // namespace support
