#pragma once

#include "engine/navigation/NavMesh.h"

#include <span>

namespace engine {

/// How far beyond its square a tile looks, so that it meets its neighbours.
inline constexpr float TileMargin = 1.5f;

/// Makes one tile out of the triangles that reach into it, three corners each. Safe on any thread.
NavTile BakeTile(glm::ivec2 coordinates, std::span<const Vec3> triangles, const Bounds& area);

} // namespace engine
