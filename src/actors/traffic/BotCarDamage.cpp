/*
 * Feeds a bot car's speed into the shared collision damage and turns the receiver's callbacks into
 * effects on the car. Reaching the threshold slows the mover, and a killing hit reaches the car
 * before the explosion effect and OnDie.
 */
#include "actors/traffic/BotCarDamage.h"

#include "actors/traffic/BotCar.h"
#include "actors/traffic/BotCarMove.h"
#include "engine/scene/Fields.h"

namespace Code::Logic {

namespace {
constexpr float MinDamageSpeed = 4, DamageSpeedMultiplier = 2.5f;
}

void BotVehicleDamagable::Describe(engine::Fields& fields) {
    VehicleDamagableBase::Describe(fields);
    fields.OrOwn("_botCar", _botCar);
}

void BotVehicleDamagable::DamagedToTreshold() {
    _botCar->BotMove().SetSpeedOnDamaged();
    VehicleDamagableBase::DamagedToTreshold();
}

void BotVehicleDamagable::OnKillingHit(engine::Vec3) {
    _botCar->OnDied();
    ShowExplosionFX();
    OnDie();
}

BotCarCollisionDetector::BotCarCollisionDetector() : VehicleCollisionDetector(MinDamageSpeed, DamageSpeedMultiplier) {
    Enable();
}

void BotCarCollisionDetector::Describe(engine::Fields& fields) {
    VehicleCollisionDetector::Describe(fields);
    fields.OrOwn("_botMove", _botMove);
}

float BotCarCollisionDetector::GetSpeed() const {
    return _botMove->CurrentSpeed();
}

int BotCarCollisionDetector::GetPushingPower() const {
    constexpr float PerPercent = 1.5f, PerSpeed = 3;
    // At 10 m/s with an agent speed of 20 this gives 50 * 1.5 + 10 * 3 = 105; the cast drops any
    // fraction.
    return static_cast<int>(_botMove->SpeedPercent() * PerPercent + GetSpeed() * PerSpeed);
}

} // namespace Code::Logic
