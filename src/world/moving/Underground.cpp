#include "world/moving/Underground.h"

#include "engine/physics/CharacterController.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "frame/helpers/LayersData.h"
#include "frame/helpers/TransformExtensions.h"
#include "player/damage/Ragdoll.h"
#include "world/objects/SpawnableContracts.h"

#include <functional>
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

constexpr float Stride = 0.5f;
constexpr float FarthestShift = 30;

/// The nearest horizontal shift, within reach, that `clear` accepts, trying the ways nearest to `first` first: 0, 45,
/// -45, 90, -90 degrees and so on.
std::optional<Vec3> NearestShift(Vec3 first, const std::function<bool(Vec3)>& clear) {
    constexpr int Headings = 8;
    first =
        glm::length(engine::Horizontal(first)) > 0 ? glm::normalize(engine::Horizontal(first)) : engine::axis::Forward;
    std::array<Vec3, Headings> ways;
    for (int turn = 0; turn < Headings; ++turn) {
        const float degrees = 360.0f / Headings * float((turn + 1) / 2) * (turn % 2 == 0 ? 1.0f : -1.0f);
        ways[turn] = glm::angleAxis(glm::radians(degrees), engine::axis::Up) * first;
    }
    for (float distance = Stride; distance <= FarthestShift; distance += Stride)
        for (const Vec3& way : ways)
            if (clear(way * distance))
                return way * distance;
    return std::nullopt;
}

/// Shifts a thing that was carried into a house or other solid scenery to the nearest place that is clear, looking
/// towards `from` first. With no clear place within reach, it stays.
void BackOutOfScenery(const IMovableObject& movable, Vec3 from) {
    engine::Object& object = SolidPartOf(*movable.GameObject());
    const engine::BoxCollider& footprint = movable.BoxCollider();
    if (!footprint.GetObject().IsWithin(object) || !IsInScenery(footprint, object, Vec3(0)))
        return;
    if (const auto shift =
            NearestShift(from - object.Position(), [&](Vec3 way) { return !IsInScenery(footprint, object, way); }))
        object.SetPosition(object.Position() + *shift);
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

namespace {

/// Between a footprint that is tried and the ground under it, so as not to meet the floor it stands on.
constexpr float GroundClearance = 0.08f;

/// The footprint of a building, upright, as it would stand at another place.
struct Stand {
    Vec3 center;
    Vec3 halfExtents;
    engine::Quat rotation;
};

/// Ground and scenery without a body stay; a placed building may be carried off, like a car or a person.
bool IsSolid(const engine::Collider& collider, const engine::Object& building) {
    return !collider.IsTrigger() && !collider.GetObject().IsWithin(building) && !collider.AttachedBody() &&
           !dynamic_cast<const engine::CharacterController*>(&collider);
}

/// The highest ground or solid scenery under the footprint, from its top down; nothing off the map.
std::optional<float> SupportUnder(const Stand& stand, const engine::Object& building) {
    constexpr float Inset = 0.9f;
    constexpr int Samples = 3;
    auto& physics = building.GetEngine().Get<engine::Physics>();
    const auto mask = LayersData::SolidLayers();
    const float top = stand.center.y + stand.halfExtents.y;
    std::optional<float> support;
    for (int i = 0; i < Samples; ++i)
        for (int j = 0; j < Samples; ++j) {
            const Vec3 local{stand.halfExtents.x * Inset * float(i - 1), 0, stand.halfExtents.z * Inset * float(j - 1)};
            const Vec3 from = engine::WithY(stand.center + stand.rotation * local, top);
            std::optional<float> under;
            for (const engine::RaycastHit& hit :
                 physics.RaycastAll({from, engine::axis::Down}, engine::Infinity, mask, engine::Triggers::Ignore))
                if (IsSolid(*hit.collider, building)) {
                    under = hit.point.y;
                    break;
                }
            if (!under)
                return std::nullopt;
            support = std::max(support.value_or(*under), *under);
        }
    return support;
}

/// The bodies and characters within the footprint that are not part of the building.
std::vector<const engine::Collider*> MovableIn(const Stand& stand, const engine::Object& building) {
    std::vector<const engine::Collider*> found;
    for (const engine::Collider* collider : building.GetEngine().Get<engine::Physics>().OverlapBox(
             stand.center, stand.halfExtents, stand.rotation, engine::LayerMask::All(), engine::Triggers::Ignore))
        if (!collider->GetObject().IsWithin(building) &&
            (collider->AttachedBody() || dynamic_cast<const engine::CharacterController*>(collider)))
            found.push_back(collider);
    return found;
}

bool IsInScenery(const Stand& stand, const engine::Object& building) {
    const auto inside = building.GetEngine().Get<engine::Physics>().OverlapBox(
        stand.center, stand.halfExtents, stand.rotation,
        LayersData::LayerByTypes({LayerType::Building, LayerType::Environment}), engine::Triggers::Ignore);
    return std::ranges::any_of(inside, [&](const engine::Collider* collider) { return IsSolid(*collider, building); });
}

/// The footprint standing on what is under it at that place, kept just clear of it so as not to meet the floor.
std::optional<Stand> StandOnGround(Stand stand, const engine::Object& building) {
    const std::optional<float> support = SupportUnder(stand, building);
    if (!support)
        return std::nullopt;
    stand.center.y = *support + stand.halfExtents.y + GroundClearance;
    return stand;
}

Stand StandOf(const engine::BoxCollider& footprint) {
    const engine::Pose& pose = footprint.GetObject().WorldPose();
    return {pose.TransformPoint(footprint.Center()), glm::abs(pose.scale * footprint.Size()) / 2.0f, pose.rotation};
}

} // namespace

bool IsOffTheGround(const IMovableObject& building) {
    constexpr float Tolerance = 0.25f;
    const Stand here = StandOf(building.BoxCollider());
    const std::optional<Stand> grounded = StandOnGround(here, *building.GameObject());
    return grounded && here.center.y > grounded->center.y + Tolerance;
}

bool IsSunk(const IMovableObject& building) {
    constexpr float Tolerance = 0.1f;
    const engine::Object& object = *building.GameObject();
    return DepthUnderground(object.Position(), object) > Tolerance;
}

void SetDownOnGround(const IMovableObject& building) {
    engine::Object& object = *building.GameObject();
    // The crane's platform swings, and what it lets go of would come to rest leaning.
    object.SetRotation(Helpers::TransformExtensions::GetYRotation(object));
    const Stand here = StandOf(building.BoxCollider());
    const std::optional<Stand> grounded = StandOnGround(here, object);
    if (!grounded)
        return;
    Stand chosen = *grounded;
    if (const auto inTheWay = MovableIn(*grounded, object); !inTheWay.empty()) {
        Vec3 blockers(0);
        for (const engine::Collider* collider : inTheWay)
            blockers += collider->WorldBounds().Center() / float(inTheWay.size());
        const auto isClear = [&](Vec3 shift) {
            const auto beside = StandOnGround({here.center + shift, here.halfExtents, here.rotation}, object);
            if (!beside || !MovableIn(*beside, object).empty() || IsInScenery(*beside, object))
                return false;
            chosen = *beside;
            return true;
        };
        // Away from what is in the way first.
        NearestShift(here.center - blockers, isClear);
    }
    object.SetPosition(object.Position() + engine::Horizontal(chosen.center - here.center) +
                       engine::axis::Up * (chosen.center.y - GroundClearance - here.center.y));
}

} // namespace Code::Logic
