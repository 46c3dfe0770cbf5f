/*
 * Shows a vehicle's decline through effects: smoke at low health, then an explosion followed by
 * fire. Surviving a hit leads to the threshold check, and subclasses call the explosion and
 * collision steps when the vehicle dies. The three effects share one path that places, parents and
 * starts them.
 */
#include "actors/vehicles/damage/VehicleDamagableBase.h"

#include "engine/render/effects/ParticleSystem.h"
#include "engine/scene/Fields.h"
#include "frame/factories/FXFactory.h"
#include "frame/helpers/LayersData.h"
#include "player/damage/Health.h"

namespace Code::Logic {

using engine::Vec3;
using Infrastructure::IFXFactory;

namespace {

// From the vehicle's origin, along world axes.
const Vec3 SmokeOffset{0, 0.8f, 0.15f};
const Vec3 ExplosionOffset{0, 0.8f, 0.35f};
const Vec3 FireOffset{0, 1.15f, 0};

// Depth 0 changes the object alone; depth 4 also reaches four generations of children.
void MoveToDefaultLayer(engine::Object& object, int levelsBelow) {
    object.SetLayer(StaticData::LayersData::LayerMaskByType(StaticData::LayerType::Default));
    if (levelsBelow > 0)
        for (engine::Object* child : object.Children())
            MoveToDefaultLayer(*child, levelsBelow - 1);
}

} // namespace

void VehicleDamagableBase::Describe(engine::Fields& fields) {
    Damagable::Describe(fields);
    fields("_smokeFxPoint", _smokeFxPoint);
    fields("_explosionFxPoint", _explosionFxPoint);
    fields("_fireFxPoint", _fireFxPoint);
    fields("_body", _body);
    fields("_healthThresholdPercent", _healthThresholdPercent);
}

void VehicleDamagableBase::ShowExplosionFX() {
    Show(&IFXFactory::CreateExplosionBigVehicleFX, _explosionFxPoint, ExplosionOffset);
    // A vehicle killed before it ever reached the threshold has no smoke to hide.
    if (_smokeFX)
        _smokeFX->SetActive(false);
    StartRoutine(ShowFireFX());
}

void VehicleDamagableBase::EnableCollisionWithPlayer() {
    constexpr int LevelsOfBody = 4;
    if (_body)
        MoveToDefaultLayer(*_body, LevelsOfBody);
}

void VehicleDamagableBase::OnSurvivedHit() {
    const Health& health = GetHealth();
    // _smokeFX also serves as the mark that the threshold was handled. An override of
    // DamagedToTreshold must therefore call the base method, or it would run again at each later
    // hit. With a maximum of 200 and 30 percent, smoke starts at 60 or less.
    if (!_smokeFX && health.CurrentHealth() <= health.MaxHealth() * _healthThresholdPercent / 100)
        DamagedToTreshold();
}

void VehicleDamagableBase::ShowSmokeFX() {
    _smokeFX = Show(&IFXFactory::CreateSmokeBlackFX, _smokeFxPoint, SmokeOffset);
}

engine::Routine VehicleDamagableBase::ShowFireFX() {
    co_await engine::RealSeconds(FireFxDelay);
    Show(&IFXFactory::CreateFireVehicleFX, _fireFxPoint, FireOffset);
}

engine::Object& VehicleDamagableBase::Show(CreateEffect create, engine::Object* point, Vec3 offsetWithoutPoint) {
    engine::Object& anchor = point ? *point : GetObject();
    // The offset is not turned with the vehicle: from an origin of (10, 0, 5), smoke without a
    // point starts at (10, 0.8, 5.15).
    const Vec3 position = anchor.Position() + (point ? Vec3() : offsetWithoutPoint);
    // Construct must have supplied the factory before any effect is shown.
    engine::ParticleSystem& effect = (_fxFactory->*create)(position, anchor.Rotation());
    effect.GetObject().SetParent(&anchor);
    effect.GetObject().SetActive(true);
    effect.Play();
    return effect.GetObject();
}

} // namespace Code::Logic
