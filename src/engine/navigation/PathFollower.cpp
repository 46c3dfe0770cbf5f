/*
 * Wraps Detour's path corridor, which holds a position, a target and the polygons between them.
 * Enter must put the point on the mesh before Follow can take a path; NextCorner then says where
 * to head and MoveTo carries the position there. Enter and Halt both shrink the corridor to one
 * polygon, with the target at the position.
 */
#include "engine/navigation/PathFollower.h"

#include "engine/navigation/NavMesh.h"

#include <glm/gtc/type_ptr.hpp>

namespace engine {

PathFollower::PathFollower() {
    // The corridor wants room for one polygon more than it holds.
    _corridor.init(NavMesh::LongestPath + 1);
    const Vec3 origin;
    _corridor.reset(0, &origin.x);
}

bool PathFollower::Enter(NavMesh& mesh, Vec3 position) {
    const auto spot = mesh.Nearest(position, _clearance);
    if (spot)
        _corridor.reset(spot->polygon, &spot->position.x);
    return spot.has_value();
}

bool PathFollower::Follow(NavMesh& mesh, const NavPath& path) {
    // References into a replaced tile are no longer valid, and a polygon that the clearance's
    // filter refuses fails here too.
    const auto live = [&](dtPolyRef polygon) { return mesh.Query().isValidPolyRef(polygon, &mesh.Filter(_clearance)); };
    constexpr float SameSpot = 0.01f;
    if (path.polygons.empty() || !std::ranges::all_of(path.polygons, live) ||
        glm::length(Horizontal(path.corners.front() - Position())) > SameSpot)
        return false;
    // setCorridor leaves the position as it is, hence the test above that the path starts within 1
    // cm of it.
    _corridor.setCorridor(&path.corners.back().x, path.polygons.data(), static_cast<int>(path.polygons.size()));
    _cornersAsked = 0;
    return true;
}

void PathFollower::Halt() {
    const Vec3 position = Position();
    _corridor.reset(_corridor.getFirstPoly(), &position.x);
}

Vec3 PathFollower::Position() const {
    return glm::make_vec3(_corridor.getPos());
}

Vec3 PathFollower::Target() const {
    return glm::make_vec3(_corridor.getTarget());
}

PathFollower::Corner PathFollower::NextCorner(NavMesh& mesh) {
    constexpr int Capacity = 3;
    Vec3 corners[Capacity];
    unsigned char flags[Capacity];
    dtPolyRef polygons[Capacity];
    const int count =
        _corridor.findCorners(&corners[0].x, flags, polygons, Capacity, &mesh.Query(), &mesh.Filter(_clearance));
    if (count == 0)
        return {Target(), true};

    // A path bends at tile corners in open ground. Now and then look whether the corner after next is in plain view.
    constexpr int ShortcutInterval = 15;
    constexpr float ShortcutRange = 40;
    // Calls 0, 15, 30 and so on look for a shortcut, counting only those with two or more corners.
    // The corner returned below was found before that, so a shortcut shows from the next call.
    if (count > 1 && _cornersAsked++ % ShortcutInterval == 0)
        _corridor.optimizePathVisibility(&corners[1].x, ShortcutRange, &mesh.Query(), &mesh.Filter(_clearance));
    return {corners[0], (flags[0] & DT_STRAIGHTPATH_END) != 0};
}

void PathFollower::MoveTo(NavMesh& mesh, Vec3 position) {
    _corridor.movePosition(&position.x, &mesh.Query(), &mesh.Filter(_clearance));
}

} // namespace engine
