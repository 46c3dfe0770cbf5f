/*
 * Adds the car's own steps to the shared vehicle damage: the drive is told when health reaches the
 * threshold, and a killing hit runs death, explosion and body collision in that order.
 */
#include "actors/vehicles/damage/CarDamagable.h"

#include "actors/vehicles/Car.h"
#include "actors/vehicles/WheelVehicle.h"
#include "engine/scene/Fields.h"

namespace Code::Logic {

void CarDamagable::Describe(engine::Fields& fields) {
    VehicleDamagableBase::Describe(fields);
    fields.OrOwn("_car", _car);
    fields.OrOwn("_wheelVehicle", _wheelVehicle);
}

void CarDamagable::DamagedToTreshold() {
    _wheelVehicle->SetSpeedOnDamaged();
    VehicleDamagableBase::DamagedToTreshold();
}

void CarDamagable::OnKillingHit(engine::Vec3) {
    OnDie();
    _car->OnDied();
    ShowExplosionFX();
    EnableCollisionWithPlayer();
}

} // namespace Code::Logic
