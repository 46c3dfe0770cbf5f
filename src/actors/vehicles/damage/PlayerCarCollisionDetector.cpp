/*
 * Feeds the shared ramming code with the drive's speed and a pushing power derived from it.
 */
#include "actors/vehicles/damage/PlayerCarCollisionDetector.h"

#include "actors/vehicles/WheelVehicle.h"
#include "engine/scene/Fields.h"

namespace Code::Logic {

void PlayerCarCollisionDetector::Describe(engine::Fields& fields) {
    VehicleCollisionDetector::Describe(fields);
    fields.OrOwn("_wheelVehicle", _wheelVehicle);
}

float PlayerCarCollisionDetector::GetSpeed() const {
    return _wheelVehicle->Speed();
}

int PlayerCarCollisionDetector::GetPushingPower() const {
    constexpr float PowerAtTopSpeed = 220, PowerPerSpeed = 2;
    // A SpeedPercent of 0.5 at 50 km/h gives 0.5 * 220 + 50 * 2 = 210; the cast drops any
    // fraction.
    return static_cast<int>(_wheelVehicle->SpeedPercent() * PowerAtTopSpeed + glm::abs(GetSpeed()) * PowerPerSpeed);
}

} // namespace Code::Logic
