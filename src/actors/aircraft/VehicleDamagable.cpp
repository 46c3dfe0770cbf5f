/*
 * Answers the killing hit: the explosion comes first, then the aircraft is told of its death, and
 * the base class's `OnDie` comes last.
 */
#include "actors/aircraft/VehicleDamagable.h"

#include "actors/aircraft/Aircraft.h"
#include "engine/scene/Fields.h"

namespace Code::Logic {

void VehicleDamagable::Describe(engine::Fields& fields) {
    VehicleDamagableBase::Describe(fields);
    fields.OrOwn("_aircraft", _aircraft);
}

void VehicleDamagable::OnKillingHit(engine::Vec3) {
    ShowExplosionFX();
    _aircraft->OnDied();
    EnableCollisionWithPlayer();
    OnDie();
}

} // namespace Code::Logic
