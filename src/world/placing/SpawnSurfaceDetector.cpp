/*
 * Turns the ray through the middle of the screen into a spot where the box can stand, then asks
 * IsSpaceFree whether it fits. SetCollider has to come first: without a box the spot is the origin
 * and the answer is no. Each hit is first stepped back along the aim and dropped onto the surface
 * below; a hit on a wall is then placed afresh, out along the wall's normal.
 */
#include "world/placing/SpawnSurfaceDetector.h"

#include "engine/physics/Physics.h"
#include "frame/helpers/ScreenCenter.h"
#include "world/placing/FreeSpace.h"

namespace Code::Logic {

using engine::Vec3;
using engine::axis::Up;
using StaticData::LayersData;
using StaticData::LayerType;

namespace {

constexpr engine::LayerMask Surfaces = LayersData::LayerByTypes({LayerType::Ground, LayerType::Building});
constexpr float ParkingDepth = -200;
constexpr float ProbeHeight = 5;
constexpr float ProbeRange = 100;
constexpr float WallClearance = 0.1f;
constexpr float GroundClearance = 0.08f;

} // namespace

bool SpawnSurfaceDetector::HasAvailableSpaceAtPosition(Vec3& position) const {
    position = {};
    if (!_box)
        return false;
    const engine::Ray aim = Helpers::ScreenCenterRay(_engine);
    const auto hit = _engine.Get<engine::Physics>().Raycast(aim, MaxSpawningRange, Surfaces);
    if (!hit) {
        position.y = ParkingDepth;
        return false;
    }

    const Vec3 size = _box->Size();
    // Any part of a building that is not exactly level counts as wall, a sloping roof included.
    // Ground never does, however steep.
    const bool onWall =
        hit->collider->Layer() == LayersData::LayerMaskByType(LayerType::Building) && hit->normal.y != 1;
    position = hit->point - engine::Horizontal(aim.direction) * size.y;
    const float probeHeight = onWall ? ProbeHeight : ProbeHeightAt(position);
    position.y = SurfaceHeightBelow(position + Up * probeHeight, ProbeRange).value_or(position.y);

    if (onWall) {
        // Half the shorter side plus the gap: a box of 4 by 2 gets its centre 1.1 away from the
        // wall.
        const Vec3 offWall = hit->point + hit->normal * (glm::min(size.x, size.z) / 2 + WallClearance);
        const std::optional<float> height = SurfaceHeightBelow(offWall, engine::Infinity);
        // With no surface below, `position` keeps the stepped-back value from above.
        if (!height)
            return false;
        position = engine::WithY(offWall, *height);
    }
    // Lifted a little, or the level surface that the box stands on would itself count as an
    // obstacle.
    return IsSpaceFree(_engine, position + Up * GroundClearance, size, _box->GetObject().Rotation(),
                       LayerType::Hittable);
}

void SpawnSurfaceDetector::SetCollider(engine::BoxCollider& box) {
    _box = box;
}

// The probe starts below a ceiling, or what is aimed at the floor of a room would land on top of it.
float SpawnSurfaceDetector::ProbeHeightAt(Vec3 point) const {
    constexpr float AboveTheFloor = 0.5f;
    const auto ceiling = _engine.Get<engine::Physics>().Raycast(
        {point + Up * AboveTheFloor, Up}, ProbeHeight - AboveTheFloor, LayersData::LayerByType(LayerType::Building));
    // Halfway between the start of this ray and the ceiling: one found 2 above the start gives 0.5
    // + 2 / 2 = 1.5. With none in reach the full height is used.
    return ceiling ? AboveTheFloor + ceiling->distance / 2 : ProbeHeight;
}

std::optional<float> SpawnSurfaceDetector::SurfaceHeightBelow(Vec3 point, float range) const {
    const auto hit = _engine.Get<engine::Physics>().Raycast({point, engine::axis::Down}, range, Surfaces);
    return hit ? std::optional(hit->point.y) : std::nullopt;
}

} // namespace Code::Logic
