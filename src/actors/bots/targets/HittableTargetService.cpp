/*
 * Answers what a shot would meet and whether a shooter is turned towards a point. Both ray queries
 * use the same first hit, and differ in whether its layer must also be one that shots may land on.
 */
#include "actors/bots/targets/HittableTargetService.h"

#include "engine/physics/Physics.h"
#include "frame/helpers/LayersData.h"
#include "frame/helpers/ObjectParentComponent.h"

namespace Code::Logic {

using engine::Vec3;
using Helpers::ObjectParentComponent;

bool HittableTargetService::CanHitTarget(Vec3 from, Vec3 direction, float maxHitDistance) const {
    const engine::Object* hit = FirstHit({from, direction}, maxHitDistance);
    // The layer is that of the object struck, while the damage receiver may sit on one of its
    // parents. A wall in front of the target gives false.
    return hit && _hittableLayers.Contains(hit->Layer()) && ObjectParentComponent::TryGetDamagableInParents(hit);
}

Damagable* HittableTargetService::TryGetDamagableTarget(Vec3 from, Vec3 direction, float maxHitDistance) const {
    return ObjectParentComponent::TryGetDamagableInParents(FirstHit({from, direction}, maxHitDistance));
}

bool HittableTargetService::LookingInTargetDirection(Vec3 targetPos, const engine::Object& source) const {
    constexpr float AimedDegrees = 3;
    return IsFacing(source, targetPos, AimedDegrees);
}

engine::Object* HittableTargetService::FirstHit(const engine::Ray& ray, float maxHitDistance) const {
    using enum StaticData::LayerType;
    // Wider than the layers a shot may land on, since an obstacle left out here would be seen
    // through.
    constexpr engine::LayerMask VisibleLayers = StaticData::LayersData::LayerByTypes(
        {Hittable, Player, Environment, Interior, Ground, CarBot, VehicleBody, Character, Building});
    const auto hit = _engine.Get<engine::Physics>().Raycast(ray, maxHitDistance, VisibleLayers);
    return hit ? &hit->collider->GetObject() : nullptr;
}

bool IsFacing(const engine::Object& source, Vec3 point, float degrees) {
    const Vec3 towards = engine::Normalized(engine::Horizontal(point - source.Position()));
    // A point straight above or below leaves no horizontal direction to turn to, so it counts as
    // faced. Otherwise the limit is exclusive; 3 degrees is about half a unit sideways at a
    // distance of 10.
    return towards == Vec3(0) || engine::AngleBetween(towards, source.Forward()) < degrees;
}

} // namespace Code::Logic
