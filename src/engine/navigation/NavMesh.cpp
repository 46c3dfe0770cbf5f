/*
 * Keeps a Detour mesh of square tiles and answers searches over it. Replace swaps tiles in and
 * out, Nearest ties a point to a polygon, and FindPath joins two such spots, first by a chain of
 * polygons and then by the corners of the straight way through them. The filter of the clearance
 * decides which polygons a search may enter.
 */
#include "engine/navigation/NavMesh.h"

#include <recastnavigation/DetourAlloc.h>

namespace engine {

namespace {

const Vec3 SearchExtents{2, 2, 2};
constexpr int SearchNodes = 4096;
/// A destination further than this beside the mesh is not reached.
constexpr float ReachTolerance = 0.15f;
/// Walkers keep off the narrow edge where there is room, so that their ways are not pulled along walls.
constexpr float NarrowCost = 2;

} // namespace

NavMesh::NavMesh() {
    const dtNavMeshParams parameters{{0, 0, 0}, TileSize, TileSize, TileCapacity, PolygonsPerTile};
    _mesh.init(&parameters);
    _query.init(&_mesh, SearchNodes);
    _filters[static_cast<int>(Clearance::Walker)].setIncludeFlags(WalkerFlag);
    // A metre near a wall costs as much as two elsewhere, so a walker accepts a way round of up to
    // twice the length.
    _filters[static_cast<int>(Clearance::Walker)].setAreaCost(NarrowArea, NarrowCost);
    _filters[static_cast<int>(Clearance::Wide)].setIncludeFlags(WideFlag);
}

void NavTileRelease::operator()(unsigned char* data) const {
    dtFree(data);
}

void NavMesh::Replace(std::vector<NavTile>& tiles) {
    for (auto& [coordinates, data, size] : tiles) {
        // Detour refuses a tile where one already lies, so the old one goes first; an entry
        // without data just empties its square.
        if (const dtTileRef old = _mesh.getTileRefAt(coordinates.x, coordinates.y, 0))
            _mesh.removeTile(old, nullptr, nullptr);
        // The mesh owns the data only once addTile has succeeded; until then the unique_ptr still
        // has to free it.
        if (data && dtStatusSucceed(_mesh.addTile(data.get(), size, DT_TILE_FREE_DATA, 0, nullptr)))
            data.release();
    }
}

std::optional<NavMesh::Spot> NavMesh::Nearest(Vec3 position, Clearance clearance) const {
    Spot spot;
    _query.findNearestPoly(&position.x, &SearchExtents.x, &Filter(clearance), &spot.polygon, &spot.position.x);
    // Detour picks polygons whose bounds touch the search box, so the nearest point itself can lie
    // outside it.
    const bool near = glm::all(glm::lessThanEqual(glm::abs(spot.position - position), SearchExtents));
    return spot.polygon != 0 && near ? std::optional(spot) : std::nullopt;
}

NavPath NavMesh::FindPath(Vec3 from, Vec3 to, Clearance clearance) const {
    NavPath path{.destination = to};
    const auto start = Nearest(from, clearance);
    const auto end = Nearest(to, clearance);
    if (!start || !end)
        return path;
    path.polygons = FindPolygons(*start, *end, Filter(clearance));
    if (path.polygons.empty())
        return path;

    int count = 0;
    path.corners.resize(LongestPath);
    Vec3 last;
    // On a partial path the last polygon isn't the destination's, so the way ends at its point
    // nearest to there.
    _query.closestPointOnPoly(path.polygons.back(), &end->position.x, &last.x, nullptr);
    _query.findStraightPath(&start->position.x, &last.x, path.polygons.data(), static_cast<int>(path.polygons.size()),
                            &path.corners[0].x, nullptr, nullptr, &count, LongestPath);
    path.corners.resize(std::max(count, 1));

    // Height doesn't count: an end 0.1 m beside the destination is Complete, one 0.5 m beside it
    // Partial.
    const bool arrives = path.polygons.back() == end->polygon && glm::length(Horizontal(last - to)) <= ReachTolerance;
    path.status = arrives ? PathStatus::Complete : PathStatus::Partial;
    return path;
}

std::vector<dtPolyRef> NavMesh::FindPolygons(const Spot& start, const Spot& end, const dtQueryFilter& filter) const {
    std::vector<dtPolyRef> polygons(LongestPath);
    int count = 0;
    float wallAt = 0;
    Vec3 wallNormal;
    // A search goes from edge middle to edge middle, and so misses the straight line that a car must keep.
    _query.raycast(start.polygon, &start.position.x, &end.position.x, &filter, &wallAt, &wallNormal.x, polygons.data(),
                   &count, LongestPath);
    // The ray ignores height and may end on another floor, so its last polygon is checked as well
    // as the wall.
    if (count == 0 || wallAt < 1 || polygons[count - 1] != end.polygon)
        _query.findPath(start.polygon, end.polygon, &start.position.x, &end.position.x, &filter, polygons.data(),
                        &count, LongestPath);
    polygons.resize(count);
    return polygons;
}

} // namespace engine
