#include "engine/navigation/TileBaker.h"

#include <recastnavigation/DetourAlloc.h>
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
constexpr int WalkerHeight = 18;
constexpr int WalkerClimb = 4;
constexpr float SteepestSlope = 45;
/// Walls that close in on a tile's square from beyond its margin do not show in it.
constexpr int WideRadius = static_cast<int>(NavMesh::WideRadius / CellSize);
static_assert(WideRadius < MarginCells && WideRadius * CellSize == NavMesh::WideRadius);

constexpr int SmallestRegion = 16;
constexpr int MergedRegion = 400;
constexpr float OutlineError = 1.3f;
constexpr float DetailSpacing = 3;
constexpr float DetailError = 0.25f;

template <class T>
auto Owned(T* pointer, void (*release)(T*)) {
    return std::unique_ptr<T, void (*)(T*)>(pointer, release);
}

bool Rasterize(rcContext& context, std::span<const Vec3> triangles, const Bounds& box, rcCompactHeightfield& walkable) {
    const int cornerCount = static_cast<int>(triangles.size());
    const int count = cornerCount / 3;
    std::vector<int> indices(cornerCount);
    std::iota(indices.begin(), indices.end(), 0);
    std::vector<unsigned char> areas(count, RC_NULL_AREA);
    rcMarkWalkableTriangles(&context, SteepestSlope, &triangles[0].x, cornerCount, indices.data(), count, areas.data());

    const auto solid = Owned(rcAllocHeightfield(), rcFreeHeightField);
    if (!rcCreateHeightfield(&context, *solid, SideCells, SideCells, &box.min.x, &box.max.x, CellSize, CellHeight) ||
        !rcRasterizeTriangles(&context, &triangles[0].x, areas.data(), count, *solid, WalkerClimb))
        return false;
    rcFilterLowHangingWalkableObstacles(&context, WalkerClimb, *solid);
    rcFilterLedgeSpans(&context, WalkerHeight, WalkerClimb, *solid);
    rcFilterWalkableLowHeightSpans(&context, WalkerHeight, *solid);
    if (!rcBuildCompactHeightfield(&context, WalkerHeight, WalkerClimb, *solid, walkable))
        return false;

    // Each erosion starts from the untouched field. What only the wider one takes is left to walkers.
    const std::span spans(walkable.areas, static_cast<std::size_t>(walkable.spanCount));
    const std::vector<unsigned char> untouched(spans.begin(), spans.end());
    if (!rcErodeWalkableArea(&context, WideRadius, walkable))
        return false;
    const std::vector<unsigned char> wide(spans.begin(), spans.end());
    std::ranges::copy(untouched, spans.begin());
    if (!rcErodeWalkableArea(&context, WalkerRadius, walkable))
        return false;
    for (std::size_t span = 0; span < spans.size(); ++span)
        if (spans[span] != RC_NULL_AREA && wide[span] == RC_NULL_AREA)
            spans[span] = NavMesh::NarrowArea;
    return true;
}

std::vector<unsigned char> Pack(glm::ivec2 coordinates, rcPolyMesh& polygons, const rcPolyMeshDetail& detail) {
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
    tile.tileX = coordinates.x;
    tile.tileY = coordinates.y;
    rcVcopy(tile.bmin, polygons.bmin);
    rcVcopy(tile.bmax, polygons.bmax);
    tile.cs = CellSize;
    tile.ch = CellHeight;

    unsigned char* data = nullptr;
    int size = 0;
    if (!dtCreateNavMeshData(&tile, &data, &size))
        return {};
    std::vector<unsigned char> packed(data, data + size);
    dtFree(data);
    return packed;
}

} // namespace

NavTile BakeTile(glm::ivec2 coordinates, std::span<const Vec3> triangles, const Bounds& area) {
    NavTile tile{coordinates};
    if (triangles.empty())
        return tile;
    const Vec2 corner = Vec2(coordinates) * NavMesh::TileSize - TileMargin;
    constexpr float Side = SideCells * CellSize;
    const Bounds box{{corner.x, area.min.y, corner.y}, {corner.x + Side, area.max.y, corner.y + Side}};

    rcContext context(false);
    const auto walkable = Owned(rcAllocCompactHeightfield(), rcFreeCompactHeightfield);
    const auto outlines = Owned(rcAllocContourSet(), rcFreeContourSet);
    const auto polygons = Owned(rcAllocPolyMesh(), rcFreePolyMesh);
    const auto detail = Owned(rcAllocPolyMeshDetail(), rcFreePolyMeshDetail);
    if (Rasterize(context, triangles, box, *walkable) &&
        rcBuildRegionsMonotone(&context, *walkable, MarginCells, SmallestRegion, MergedRegion) &&
        rcBuildContours(&context, *walkable, OutlineError, 0, *outlines) && outlines->nconts > 0 &&
        rcBuildPolyMesh(&context, *outlines, DT_VERTS_PER_POLYGON, *polygons) &&
        polygons->npolys <= NavMesh::PolygonsPerTile &&
        rcBuildPolyMeshDetail(&context, *polygons, *walkable, DetailSpacing, DetailError, *detail))
        tile.data = Pack(coordinates, *polygons, *detail);
    return tile;
}

} // namespace engine
