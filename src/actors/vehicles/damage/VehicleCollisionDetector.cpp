/*
 * Turns the trigger entries that the body detector reports into pushes and ramming damage. An
 * entry first selects the box at the end toward which the car moves, and everything pushable in
 * that box is pushed. The collider that entered may then trade damage with the car, which starts a
 * recharge. Until the recharge ends, new entries are ignored altogether, pushes included.
 */
#include "actors/vehicles/damage/VehicleCollisionDetector.h"

#include "engine/physics/Physics.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Fields.h"
#include "frame/helpers/LayersData.h"
#include "frame/helpers/ObjectParentComponent.h"
#include "player/damage/BotCharacterDamagable.h"
#include "world/objects/SpawnableContracts.h"

#include <algorithm>

namespace Code::Logic {

using engine::Collider;
using engine::Vec3;
using Helpers::ObjectParentComponent;
using StaticData::LayerType;

namespace {

bool IsOn(const Collider& collider, LayerType layer) {
    return collider.Layer() == StaticData::LayersData::LayerMaskByType(layer);
}

bool HurtsToHit(const Collider& collider) {
    // Decides only about damage; PushAll makes its own choice of what to push.
    return !IsOn(collider, LayerType::Character) && !collider.IsTrigger() && collider.Tag() != "NoCarCollision";
}

} // namespace

void VehicleCollisionDetector::Describe(engine::Fields& fields) {
    fields.Required("_collisionPointFront", _front.point);
    fields.Required("_collisionPointBack", _back.point);
    fields("_detectorSizeFront", _front.halfSize);
    fields("_detectorSizeBack", _back.halfSize);
    fields.OrOwn("_damagable", _damagable);
    fields.Required("_vehicleBodyDetector", _vehicleBodyDetector);
    fields("_rechargeTime", _rechargeTime);
    fields("_minDamageSpeed", _minDamageSpeed);
    fields("_damageSpeedMultiplier", _damageSpeedMultiplier);
}

void VehicleCollisionDetector::OnEnable() {
    // The subscription follows the component's enabled state, while _ramming is a separate switch
    // that starts off: entries have no effect until Enable() is called.
    KeepWhileEnabled(
        _vehicleBodyDetector->OnEnteredCollision.Subscribe([this](Collider& other) { OnBodyEnteredCollision(other); }));
}

void VehicleCollisionDetector::OnBodyEnteredCollision(Collider& other) {
    if (!_ramming || IsOn(other, LayerType::Ground) || _recharging.IsRunning())
        return;
    const float speed = GetSpeed();
    if (speed == 0)
        return;

    // At a speed of -30 the back box is taken and Forward is reversed, so things are pushed the
    // way the car moves. Pushing needs no minimum speed.
    const End& leading = speed > 0 ? _front : _back;
    PushAll(leading, GetObject().Forward() * glm::sign(speed));
    // The other collider must also lie in the leading box, so a touch at the car's side costs
    // nothing. With a minimum of 25 and a multiplier of 0.8, a speed of -30 deals 24 to both
    // sides, and exactly 25 deals none.
    if (glm::abs(speed) > _minDamageSpeed && HurtsToHit(other) && std::ranges::count(Overlap(leading), &other) > 0) {
        TradeDamage(other, _damageSpeedMultiplier * glm::abs(speed));
        _recharging = StartRoutine(Recharge());
    }
}

std::vector<Collider*> VehicleCollisionDetector::Overlap(const End& end) const {
    return GetEngine().Get<engine::Physics>().OverlapBox(end.point->Position(), end.halfSize, GetObject().Rotation(),
                                                         engine::LayerMask::All());
}

void VehicleCollisionDetector::PushAll(const End& end, Vec3 direction) {
    for (const Collider* collider : Overlap(end)) {
        const engine::Object& object = collider->GetObject();
        auto* pushable = object.Get<IPushableObject>();
        // A bot car's box reaches into its own body.
        if (!pushable || object.IsWithin(GetObject()))
            continue;
        const auto* person =
            dynamic_cast<BotCharacterDamagable*>(ObjectParentComponent::TryGetDamagableInParents(&object));
        // Read before the push, which may kill. Only a change from alive to dead raises the event,
        // so pushing a corpse does not count again.
        const bool wasAlive = person && person->IsAlive();
        pushable->OnPushed(direction, GetPushingPower());
        if (wasAlive && !person->IsAlive() && DrivenByPlayer())
            KilledCharacter.Raise();
    }
}

void VehicleCollisionDetector::TradeDamage(const Collider& other, float damage) {
    if (Damagable* target = ObjectParentComponent::TryGetDamagableInParents(&other.GetObject())) {
        const Vec3 towards = engine::Normalized(other.GetObject().Position() - GetObject().Position());
        target->TakeDirectionalDamage(engine::Horizontal(towards), damage);
    }
    // Outside the check above, so hitting something that has no damage receiver still hurts the
    // car.
    _damagable->TakeDamage(damage);
}

engine::Routine VehicleCollisionDetector::Recharge() {
    // The wait is the whole job: OnBodyEnteredCollision asks the handle whether this routine still
    // runs.
    co_await engine::RealSeconds(_rechargeTime);
}

} // namespace Code::Logic
