#pragma once

#include "engine/core/Math.h"

#include <cstdint>
#include <vector>

namespace engine {

enum class PathStatus {
    /// Ends at the destination.
    Complete,
    /// Ends as near to it as can be reached.
    Partial,
    /// The start or the destination is nowhere near the mesh.
    Invalid,
};

/// Which part of the mesh a search may use.
enum class Clearance {
    /// All of it: it keeps `NavMesh::WalkerRadius` from walls.
    Walker,
    /// What keeps `NavMesh::WideRadius` from walls, for those that are broader than a walker.
    Wide,
};

/// A way across the navigation mesh.
struct NavPath {
    PathStatus status = PathStatus::Invalid;
    Vec3 destination;
    /// From the start to the end, both included.
    std::vector<Vec3> corners;
    /// The polygons crossed, for the agent that follows it.
    std::vector<std::uint32_t> polygons;

    bool IsComplete() const { return status == PathStatus::Complete; }
};

} // namespace engine
