/*
 * Turns the triangles around one tile into Detour tile data. BakeTile lays a box with a margin
 * round the tile, Rasterize makes a field of walkable spans from the triangles, Recast traces
 * regions, outlines and polygons in it, and Pack flags the polygons and serializes them. All
 * working data lives in locals of one call. If a step fails or there is nothing to walk on, the
 * tile comes back with its coordinates but no data.
 */
#include "engine/navigation/TileBaker.h"

#include <recastnavigation/DetourNavMeshBuilder.h>
#include <recastnavigation/Recast.h>

#include <numeric>

namespace engine {

namespace {

constexpr float CellSize = 0.25f;
constexpr float CellHeight = 0.1f;
constexpr int TileCells = static_cast<int>(NavMesh::TileSize / CellSize);
constexpr int MarginCells = static_cast<int>(TileMargin / CellSize);
constexpr int SideCells = TileCells + 2 * MarginCells;

// The walker that the mesh is made for, in cells.
constexpr int WalkerRadius = static_cast<int>(NavMesh::WalkerRadius / CellSize);
// In units of CellHeight, not CellSize: 18 of them are 1.8 metres of headroom, and a climb of 4 is
// 0.4 metres.
constexpr int WalkerHeight = 18;
constexpr int WalkerClimb = 4;
constexpr float SteepestSlope = 45;
/// The ledge filter takes the outer rows of a tile's field, so the margin must be wider than this, or the wide part of
/// the mesh breaks off along the tiles' edges.
constexpr int WideRadius = static_cast<int>(NavMesh::WideRadius / CellSize);
static_assert(WideRadius < MarginCells && WideRadius * CellSize == NavMesh::WideRadius);

// Counted in spans of 0.25 by 0.25 metres: isolated regions under 16 spans, or 1 square metre, are
// dropped, and those under 400, or 25 square metres, are merged into a neighbour where possible.
constexpr int SmallestRegion = 16;
constexpr int MergedRegion = 400;
constexpr float OutlineError = 1.3f;
constexpr float DetailSpacing = 3;
constexpr float DetailError = 0.25f;

template <class T>
auto Owned(T* pointer, void (*release)(T*)) {
    return std::unique_ptr<T, void (*)(T*)>(pointer, release);
}

/// For each span, twice its distance in cells to the nearest span that cannot be walked on or to a drop, diagonals
/// counting three. The field's own edge is no wall: what lies beyond it is unknown, and each tile's margin is dropped.
std::vector<unsigned char> DistancesToWalls(const rcCompactHeightfield& field) {
    constexpr unsigned char Far = 0xff;
    std::vector<unsigned char> distances(static_cast<std::size_t>(field.spanCount), Far);
    // Needs a direction that is inside the field and connected, or RC_NOT_CONNECTED would be added
    // as if it were a layer number.
    const auto neighbour = [&](int x, int z, const rcCompactSpan& span, int direction) {
        return field.cells[x + rcGetDirOffsetX(direction) + (z + rcGetDirOffsetY(direction)) * field.width].index +
               rcGetCon(span, direction);
    };
    const auto inside = [&](int x, int z, int direction) {
        const int nx = x + rcGetDirOffsetX(direction), nz = z + rcGetDirOffsetY(direction);
        return nx >= 0 && nz >= 0 && nx < field.width && nz < field.height;
    };
    const auto forEachSpan = [&](int x, int z, auto visit) {
        const rcCompactCell& cell = field.cells[x + z * field.width];
        for (int span = static_cast<int>(cell.index); span < static_cast<int>(cell.index + cell.count); ++span)
            visit(span, field.spans[span]);
    };

    for (int z = 0; z < field.height; ++z) {
        for (int x = 0; x < field.width; ++x) {
            forEachSpan(x, z, [&](int index, const rcCompactSpan& span) {
                if (field.areas[index] == RC_NULL_AREA) {
                    distances[index] = 0;
                    return;
                }
                for (int direction = 0; direction < 4; ++direction) {
                    // A compact field reports its outer edge as unconnected too. Without this skip
                    // the edge would count as a drop and put zeros all round the tile.
                    if (!inside(x, z, direction))
                        continue;
                    if (rcGetCon(span, direction) == RC_NOT_CONNECTED ||
                        field.areas[neighbour(x, z, span, direction)] == RC_NULL_AREA) {
                        distances[index] = 0;
                        return;
                    }
                }
            });
        }
    }

    // Two sweeps: the first carries distances from the left and below, the second from the right and above. Each
    // step is straight to a neighbour, then on to the diagonal turning clockwise.
    const auto sweep = [&](int x, int z, int index, const rcCompactSpan& span, int straight, int turn) {
        if (!inside(x, z, straight) || rcGetCon(span, straight) == RC_NOT_CONNECTED)
            return;
        const int beside = neighbour(x, z, span, straight);
        // The sum is an int, and the minimum with the old value keeps it at 255 or less, so Far +
        // 2 cannot wrap round.
        distances[index] = std::min<int>(distances[index], distances[beside] + 2);
        const int nx = x + rcGetDirOffsetX(straight), nz = z + rcGetDirOffsetY(straight);
        const rcCompactSpan& next = field.spans[beside];
        if (inside(nx, nz, turn) && rcGetCon(next, turn) != RC_NOT_CONNECTED)
            distances[index] = std::min<int>(distances[index], distances[neighbour(nx, nz, next, turn)] + 3);
    };
    for (int z = 0; z < field.height; ++z)
        for (int x = 0; x < field.width; ++x)
            forEachSpan(x, z, [&](int index, const rcCompactSpan& span) {
                // Directions 0 to 3 are -x, +z, +x and -z. These two calls reach (-1, 0), (-1,
                // -1), (0, -1) and (1, -1), which this loop order has visited before.
                sweep(x, z, index, span, 0, 3);
                sweep(x, z, index, span, 3, 2);
            });
    // Runs backwards so that the other four neighbours, (1, 0), (1, 1), (0, 1) and (-1, 1), have
    // been updated before they are read.
    for (int z = field.height - 1; z >= 0; --z)
        for (int x = field.width - 1; x >= 0; --x)
            forEachSpan(x, z, [&](int index, const rcCompactSpan& span) {
                sweep(x, z, index, span, 2, 1);
                sweep(x, z, index, span, 1, 0);
            });
    return distances;
}

// Fills `walkable`, or returns false when a Recast step fails. The triangles must not be empty,
// since the address of the first corner is taken.
bool Rasterize(rcContext& context, std::span<const Vec3> triangles, const Bounds& box, rcCompactHeightfield& walkable) {
    const int cornerCount = static_cast<int>(triangles.size());
    const int count = cornerCount / 3;
    std::vector<int> indices(cornerCount);
    std::iota(indices.begin(), indices.end(), 0);
    std::vector<unsigned char> areas(count, RC_NULL_AREA);
    // Marks only the gentle triangles. Steep ones keep RC_NULL_AREA but are still rasterized, so
    // they stand in the way as obstacles.
    rcMarkWalkableTriangles(&context, SteepestSlope, &triangles[0].x, cornerCount, indices.data(), count, areas.data());

    const auto solid = Owned(rcAllocHeightfield(), rcFreeHeightField);
    if (!rcCreateHeightfield(&context, *solid, SideCells, SideCells, &box.min.x, &box.max.x, CellSize, CellHeight) ||
        !rcRasterizeTriangles(&context, &triangles[0].x, areas.data(), count, *solid, WalkerClimb))
        return false;
    // This pass can make spans walkable again and would undo the ledge filter's work, so it has to
    // come first.
    rcFilterLowHangingWalkableObstacles(&context, WalkerClimb, *solid);
    rcFilterLedgeSpans(&context, WalkerHeight, WalkerClimb, *solid);
    rcFilterWalkableLowHeightSpans(&context, WalkerHeight, *solid);
    if (!rcBuildCompactHeightfield(&context, WalkerHeight, WalkerClimb, *solid, walkable))
        return false;

    const std::vector<unsigned char> distances = DistancesToWalls(walkable);
    for (int span = 0; span < walkable.spanCount; ++span) {
        // The distances are doubled, hence the factor 2. For a radius of 2 cells the limit is 4:
        // spans at 0 and 2 go, and one at 4 stays. Narrow spans remain walkable, but their own
        // area keeps them in separate regions and so in separate polygons.
        if (distances[span] < 2 * WalkerRadius)
            walkable.areas[span] = RC_NULL_AREA;
        else if (distances[span] < 2 * WideRadius)
            walkable.areas[span] = NavMesh::NarrowArea;
    }
    return true;
}

void Pack(NavTile& packed, rcPolyMesh& polygons, const rcPolyMeshDetail& detail) {
    // A narrow polygon carries WalkerFlag alone and the others carry both, so a filter that asks
    // for WideFlag keeps off narrow ground.
    for (int polygon = 0; polygon < polygons.npolys; ++polygon)
        polygons.flags[polygon] = polygons.areas[polygon] == NavMesh::NarrowArea
                                      ? NavMesh::WalkerFlag
                                      : NavMesh::WalkerFlag | NavMesh::WideFlag;
    dtNavMeshCreateParams tile{};
    tile.verts = polygons.verts;
    tile.vertCount = polygons.nverts;
    tile.polys = polygons.polys;
    tile.polyAreas = polygons.areas;
    tile.polyFlags = polygons.flags;
    tile.polyCount = polygons.npolys;
    tile.nvp = polygons.nvp;
    tile.detailMeshes = detail.meshes;
    tile.detailVerts = detail.verts;
    tile.detailVertsCount = detail.nverts;
    tile.detailTris = detail.tris;
    tile.detailTriCount = detail.ntris;
    tile.walkableHeight = WalkerHeight * CellHeight;
    tile.walkableRadius = WalkerRadius * CellSize;
    tile.walkableClimb = WalkerClimb * CellHeight;
    tile.tileX = packed.coordinates.x;
    tile.tileY = packed.coordinates.y;
    // These bounds are without the margin, which rcBuildContours has taken off.
    rcVcopy(tile.bmin, polygons.bmin);
    rcVcopy(tile.bmax, polygons.bmax);
    tile.cs = CellSize;
    tile.ch = CellHeight;

    unsigned char* data = nullptr;
    // On failure, for instance with no polygons, no data is stored. On success the tile takes over
    // the buffer that Detour allocated.
    if (dtCreateNavMeshData(&tile, &data, &packed.size))
        packed.data.reset(data);
}

} // namespace

NavTile BakeTile(glm::ivec2 coordinates, std::span<const Vec3> triangles, const Bounds& area) {
    NavTile tile{coordinates};
    if (triangles.empty())
        return tile;
    const Vec2 corner = Vec2(coordinates) * NavMesh::TileSize - TileMargin;
    constexpr float Side = SideCells * CellSize;
    // The second tile coordinate runs along world z. Tile (0, 0) starts at -1.5 on both axes, and
    // the two margins add 3 metres to each side. The height range is that of the whole area.
    const Bounds box{{corner.x, area.min.y, corner.y}, {corner.x + Side, area.max.y, corner.y + Side}};

    rcContext context(false);
    const auto walkable = Owned(rcAllocCompactHeightfield(), rcFreeCompactHeightfield);
    const auto outlines = Owned(rcAllocContourSet(), rcFreeContourSet);
    const auto polygons = Owned(rcAllocPolyMesh(), rcFreePolyMesh);
    const auto detail = Owned(rcAllocPolyMeshDetail(), rcFreePolyMeshDetail);
    // Each step reads what earlier ones made, so the chain stops at the first failure. Monotone
    // regions need no distance field, and the 0 sets no limit on edge length. A tile with more
    // than PolygonsPerTile polygons is given up whole.
    if (Rasterize(context, triangles, box, *walkable) &&
        rcBuildRegionsMonotone(&context, *walkable, MarginCells, SmallestRegion, MergedRegion) &&
        rcBuildContours(&context, *walkable, OutlineError, 0, *outlines) && outlines->nconts > 0 &&
        rcBuildPolyMesh(&context, *outlines, DT_VERTS_PER_POLYGON, *polygons) &&
        polygons->npolys <= NavMesh::PolygonsPerTile &&
        rcBuildPolyMeshDetail(&context, *polygons, *walkable, DetailSpacing, DetailError, *detail))
        Pack(tile, *polygons, *detail);
    return tile;
}

} // namespace engine
