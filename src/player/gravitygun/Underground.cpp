/*
 * Measures how deep a carried object has sunk below the ground layer, and raises it.
 * LiftClearOfGround asks DepthUnderground about the bottom corners of the collider bounds, then
 * moves the object once, by the greatest depth found.
 */
#include "player/gravitygun/Underground.h"

#include "engine/physics/Physics.h"
#include "frame/helpers/LayersData.h"
#include "world/objects/SpawnableContracts.h"

#include <ranges>

namespace Code::Logic {

using engine::Vec3;

float DepthUnderground(Vec3 point, const engine::Object& carried) {
    constexpr float Reach = 200;
    // From above, since a ray does not see the ground that it starts inside.
    const auto hits = carried.GetEngine().Get<engine::Physics>().RaycastAll(
        {point + engine::axis::Up * Reach, engine::axis::Down}, 2 * Reach,
        StaticData::LayersData::LayerByType(StaticData::LayerType::Ground));
    // The last hit outside the carried object decides. Ground at height 5 over a point at 3 gives
    // 2; ground below the point gives 0.
    for (const engine::RaycastHit& lowest : hits | std::views::reverse)
        if (!lowest.collider->GetObject().IsWithin(carried))
            return std::max(lowest.point.y - point.y, 0.0f);
    return 0;
}

void LiftClearOfGround(const IMovableObject& movable) {
    // A kerb's height, for what is paved over the ground.
    constexpr float Clearance = 0.2f;
    engine::Object& object = *movable.GameObject();
    float depth = 0;
    for (const engine::Collider* collider : object.GetAllInChildren<engine::Collider>()) {
        // Triggers do not count, except the thing's own BoxCollider.
        if (!collider->IsActiveAndEnabled() || (collider->IsTrigger() && collider != &movable.BoxCollider()))
            continue;
        const engine::Bounds bounds = collider->WorldBounds();
        for (const float x : {bounds.min.x, bounds.max.x})
            for (const float z : {bounds.min.z, bounds.max.z})
                depth = std::max(depth, DepthUnderground({x, bounds.min.y, z}, object));
    }
    // At depth 0 nothing moves, so the clearance is not added to a thing already in the open. A
    // depth of 1.5 raises it by 1.7.
    if (depth > 0)
        object.SetPosition(object.Position() + engine::axis::Up * (depth + Clearance));
}

} // namespace Code::Logic
