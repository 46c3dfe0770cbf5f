#pragma once

#include "engine/core/Math.h"

#include <optional>

namespace engine {
class Engine;
class Object;
} // namespace engine

namespace Code::Logic {

class IMovableObject;

/// How far the point lies below the ground's surface; 0 in the open. The carried thing's floors are not ground.
float DepthUnderground(engine::Vec3 point, const engine::Object& carried);

/// The point itself, or the ground over it if it is buried. Nothing for a point that is out of the world.
std::optional<engine::Vec3> Unburied(engine::Engine& engine, engine::Vec3 point);

/// How far the ray may go, up to `distance`, before it meets the unseen walls round the map.
float DistanceInsideWorld(engine::Engine& engine, const engine::Ray& ray, float distance);

/// Sets down a thing that was carried through houses or into the ground: first at the nearest clear place, looking
/// towards `from` first, since the solver would squeeze it out through the floor; then raised clear of the ground,
/// where it would fall for ever.
void SetDownClear(const IMovableObject& movable, engine::Vec3 from);

/// Brings a building that has stopped falling upright and down onto the ground or solid scenery under its footprint,
/// with all that is within it. Where a body or a character is in the way, which could move off and leave it hanging, it
/// comes down at the nearest place beside it that is clear; with none within reach, where it is.
void SetDownOnGround(const IMovableObject& building);

/// Whether the building's footprint is clear of the ground and the solid scenery under it, as it is in the air.
bool IsOffTheGround(const IMovableObject& building);

/// Whether the building's base lies below the ground under it, as when the gravity gun carried it partly into the
/// ground. One placed on a slope has its base on the ground.
bool IsSunk(const IMovableObject& building);

} // namespace Code::Logic
