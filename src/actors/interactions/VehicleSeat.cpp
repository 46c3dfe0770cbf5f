#include "actors/interactions/VehicleSeat.h"

#include "actors/vehicles/Vehicle.h"
#include "engine/scene/Fields.h"

namespace Code::Logic {

VehicleIdType VehicleSeat::GetVehicleIdType() const {
    return _vehicle->GetVehicleIdType();
}

bool VehicleSeat::CanBeEntered() const {
    const auto* aircraft = dynamic_cast<const IAircraft*>(_vehicle.Get());
    return _vehicle->IsAlive() && !(aircraft && aircraft->IsFalling());
}

void VehicleSeat::Describe(engine::Fields& fields) {
    fields.Required("_vehicle", _vehicle);
}

} // namespace Code::Logic
