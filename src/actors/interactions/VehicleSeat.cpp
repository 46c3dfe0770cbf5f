/*
 * Answers questions about the vehicle behind a seat, and gives each family's seat that vehicle as
 * its own interface.
 */
#include "actors/interactions/VehicleSeat.h"

#include "actors/vehicles/Vehicle.h"
#include "engine/scene/Fields.h"

namespace Code::Logic {

VehicleIdType VehicleSeat::GetVehicleIdType() const {
    return _vehicle->GetVehicleIdType();
}

bool VehicleSeat::CanBeEntered() const {
    // Null for a vehicle that is no aircraft, for which being alive is then enough.
    const auto* aircraft = dynamic_cast<const IAircraft*>(_vehicle.Get());
    return _vehicle->IsAlive() && !(aircraft && aircraft->IsFalling());
}

void VehicleSeat::Describe(engine::Fields& fields) {
    fields.Required("_vehicle", _vehicle);
}

ICar& CarSeat::GetCar() const {
    // A cast to a reference throws std::bad_cast if the seat was given a vehicle of another
    // family.
    return dynamic_cast<ICar&>(GetVehicle());
}

IHelicopter& HelicopterSeat::GetHelicopter() const {
    return dynamic_cast<IHelicopter&>(GetVehicle());
}

IAirplane& AirplaneSeat::GetAirplane() const {
    return dynamic_cast<IAirplane&>(GetVehicle());
}

} // namespace Code::Logic
