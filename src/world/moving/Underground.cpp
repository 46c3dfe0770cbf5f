#include "world/moving/Underground.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "frame/helpers/LayersData.h"
#include "player/damage/Ragdoll.h"
#include "world/objects/SpawnableContracts.h"

#include <ranges>

namespace Code::Logic {

using engine::Vec3;
using StaticData::LayersData;
using StaticData::LayerType;

namespace {

/// Highest first. From above, since a ray does not see the ground that it starts inside.
std::vector<engine::RaycastHit> GroundOverAndUnder(engine::Engine& engine, Vec3 point) {
    constexpr float Reach = 200;
    return engine.Get<engine::Physics>().RaycastAll({point + engine::axis::Up * Reach, engine::axis::Down}, 2 * Reach,
                                                    LayersData::LayerByType(LayerType::Ground));
}

/// A carried ragdoll has left its character's object, which only trails after it.
engine::Object& SolidPartOf(engine::Object& thing) {
    const auto* ragdoll = thing.Get<Ragdoll>();
    return ragdoll && !ragdoll->GetHips().GetObject().IsWithin(thing) ? ragdoll->GetHips().GetObject() : thing;
}

/// Whether the box stands in a house or other solid scenery that is not part of the thing itself.
bool IsInScenery(const engine::BoxCollider& box, const engine::Object& thing, Vec3 shift) {
    const engine::Pose& pose = box.GetObject().WorldPose();
    const auto inside = box.GetEngine().Get<engine::Physics>().OverlapBox(
        pose.TransformPoint(box.Center()) + shift, pose.scale * box.Size() / 2.0f, pose.rotation,
        LayersData::LayerByTypes({LayerType::Building, LayerType::Environment}), engine::Triggers::Ignore);
    return std::ranges::any_of(inside, [&](const engine::Collider* collider) {
        const engine::RigidBody* body = collider->AttachedBody();
        return !collider->GetObject().IsWithin(thing) && (!body || body->IsKinematic());
    });
}

} // namespace

float DepthUnderground(Vec3 point, const engine::Object& carried) {
    constexpr float KerbHeight = 0.3f;
    auto surfaces = GroundOverAndUnder(carried.GetEngine(), point);
    std::erase_if(surfaces, [&](const auto& hit) { return hit.collider->GetObject().IsWithin(carried); });
    if (surfaces.empty())
        return 0;

    // Ground is laid in layers: climb through all that lie on one another, but not up to a floor overhead.
    float height = std::max(point.y, surfaces.back().point.y);
    for (const engine::RaycastHit& surface : surfaces | std::views::reverse) {
        const bool isSheet = surface.triangleIndex >= 0;
        const float underside = isSheet ? surface.point.y : surface.collider->WorldBounds().min.y;
        if (underside < height + KerbHeight)
            height = std::max(height, surface.point.y);
    }
    return height - point.y;
}

std::optional<Vec3> Unburied(engine::Engine& engine, Vec3 point) {
    constexpr float DeepestDent = 0.5f;
    const auto surfaces = GroundOverAndUnder(engine, point);
    if (surfaces.empty())
        return std::nullopt;
    return point.y < surfaces.back().point.y - DeepestDent ? surfaces.front().point : point;
}

float DistanceInsideWorld(engine::Engine& engine, const engine::Ray& ray, float distance) {
    for (const engine::RaycastHit& hit :
         engine.Get<engine::Physics>().RaycastAll(ray, distance, LayersData::LayerByType(LayerType::Environment)))
        if (hit.collider->Tag() == "WorldEdge")
            return hit.distance;
    return distance;
}

namespace {

/// Shifts a thing that was carried into a house or other solid scenery to the nearest place that is clear, looking
/// towards `from` first. With no clear place within reach, it stays.
void BackOutOfScenery(const IMovableObject& movable, Vec3 from) {
    constexpr float Stride = 0.5f;
    constexpr float FarthestShift = 30;
    constexpr int Headings = 8;
    engine::Object& object = SolidPartOf(*movable.GameObject());
    const engine::BoxCollider& footprint = movable.BoxCollider();
    if (!footprint.GetObject().IsWithin(object) || !IsInScenery(footprint, object, Vec3(0)))
        return;
    const Vec3 towardsFrom = engine::Horizontal(from - object.Position());
    const Vec3 first = glm::length(towardsFrom) > 0 ? glm::normalize(towardsFrom) : engine::axis::Forward;
    // Nearest to the way back first: 0, 45, -45, 90, -90 degrees and so on.
    std::array<Vec3, Headings> ways;
    for (int turn = 0; turn < Headings; ++turn) {
        const float degrees = 360.0f / Headings * float((turn + 1) / 2) * (turn % 2 == 0 ? 1.0f : -1.0f);
        ways[turn] = glm::angleAxis(glm::radians(degrees), engine::axis::Up) * first;
    }
    for (float distance = Stride; distance <= FarthestShift; distance += Stride)
        for (const Vec3& way : ways)
            if (!IsInScenery(footprint, object, way * distance)) {
                object.SetPosition(object.Position() + way * distance);
                return;
            }
}

/// Raises a thing that was carried into the ground, where it would fall for ever.
void LiftClearOfGround(const IMovableObject& movable) {
    constexpr float Clearance = 0.02f;
    engine::Object& object = SolidPartOf(*movable.GameObject());
    float depth = 0;
    for (const engine::Collider* collider : object.GetAllInChildren<engine::Collider>()) {
        if (!collider->IsActiveAndEnabled() || (collider->IsTrigger() && collider != &movable.BoxCollider()))
            continue;
        const engine::Bounds bounds = collider->WorldBounds();
        for (const float x : {bounds.min.x, bounds.max.x})
            for (const float z : {bounds.min.z, bounds.max.z})
                depth = std::max(depth, DepthUnderground({x, bounds.min.y, z}, object));
    }
    if (depth > 0)
        object.SetPosition(object.Position() + engine::axis::Up * (depth + Clearance));
}

} // namespace

void SetDownClear(const IMovableObject& movable, Vec3 from) {
    BackOutOfScenery(movable, from);
    LiftClearOfGround(movable);
}

} // namespace Code::Logic
