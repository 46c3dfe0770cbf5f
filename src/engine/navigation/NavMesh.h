#pragma once

#include "engine/navigation/NavPath.h"

#include <recastnavigation/DetourNavMesh.h>
#include <recastnavigation/DetourNavMeshQuery.h>

#include <optional>

namespace engine {

/// Gives back a tile's data to Detour's allocator.
struct NavTileRelease {
    void operator()(unsigned char* data) const;
};

/// One square of the mesh in Detour's format. Without data, nothing in that square can be walked on. The data moves
/// into the mesh when the tile is swapped in, so that it is never held twice.
struct NavTile {
    glm::ivec2 coordinates;
    std::unique_ptr<unsigned char, NavTileRelease> data;
    int size = 0;
};

/// The tiles in use and the searches over them. Main thread only.
class NavMesh {
public:
    static constexpr float TileSize = 16;
    /// In metres from the nearest wall. A doorway 1.6 m wide lets a walker through.
    static constexpr float WalkerRadius = 0.5f;
    /// For agents broader than a walker, such as a car 1.9 m wide. A long one may still reach a wall ahead of it.
    static constexpr float WideRadius = 1.25f;
    /// The area of polygons nearer a wall than the wide radius.
    static constexpr unsigned char NarrowArea = 1;
    /// Every polygon has the first of these; those that keep the wide radius have the second too.
    static constexpr unsigned short WalkerFlag = 1, WideFlag = 2;
    static constexpr int TileCapacity = 4096;
    static constexpr int PolygonsPerTile = 1024;
    static constexpr float LargestSide = 960;
    static constexpr int LongestPath = 255;

    struct Spot {
        dtPolyRef polygon = 0;
        Vec3 position;
    };

    NavMesh();

    /// Takes each tile's data.
    void Replace(std::vector<NavTile>& tiles);
    void SetVersion(int version) { _version = version; }
    /// Tells an agent that the polygons it knew may have gone.
    int Version() const { return _version; }

    std::optional<Spot> Nearest(Vec3 position, Clearance clearance = Clearance::Walker) const;
    NavPath FindPath(Vec3 from, Vec3 to, Clearance clearance = Clearance::Walker) const;

    dtNavMeshQuery& Query() { return _query; }
    const dtQueryFilter& Filter(Clearance clearance) const { return _filters[static_cast<int>(clearance)]; }

private:
    std::vector<dtPolyRef> FindPolygons(const Spot& start, const Spot& end, const dtQueryFilter& filter) const;

    dtNavMesh _mesh;
    dtNavMeshQuery _query;
    dtQueryFilter _filters[2];
    int _version = 0;
};

} // namespace engine
