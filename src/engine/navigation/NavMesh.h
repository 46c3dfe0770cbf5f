#pragma once

#include "engine/navigation/NavPath.h"

#include <recastnavigation/DetourNavMesh.h>
#include <recastnavigation/DetourNavMeshQuery.h>

#include <optional>

namespace engine {

/// One square of the mesh in Detour's format. Without data, nothing in that square can be walked on.
struct NavTile {
    glm::ivec2 coordinates;
    std::vector<unsigned char> data;
};

/// The tiles in use and the searches over them. Main thread only.
class NavMesh {
public:
    static constexpr float TileSize = 16;
    static constexpr int TileCapacity = 4096;
    static constexpr int PolygonsPerTile = 1024;
    static constexpr float LargestSide = 960;
    static constexpr int LongestPath = 255;

    struct Spot {
        dtPolyRef polygon = 0;
        Vec3 position;
    };

    NavMesh();

    void Replace(const std::vector<NavTile>& tiles);
    void SetVersion(int version) { _version = version; }
    /// Tells an agent that the polygons it knew may have gone.
    int Version() const { return _version; }

    std::optional<Spot> Nearest(Vec3 position) const;
    NavPath FindPath(Vec3 from, Vec3 to) const;

    dtNavMeshQuery& Query() { return _query; }
    const dtQueryFilter& Filter() const { return _filter; }

private:
    std::vector<dtPolyRef> FindPolygons(const Spot& start, const Spot& end) const;

    dtNavMesh _mesh;
    dtNavMeshQuery _query;
    dtQueryFilter _filter;
    int _version = 0;
};

} // namespace engine
