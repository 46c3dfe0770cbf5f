/*
 * Places forms in the world and derives their bounds, inner balls and triangles. Each function
 * branches on the kind of form: Transformed and AppendTriangles through std::visit and overloads,
 * BoundsOf and CoreOf through std::get_if with a shell as the last case. Shells refer to a shared
 * Surface and carry just a pose, so placing one copies no triangles.
 */
#include "engine/physics/geometry/Form.h"

#include "engine/physics/geometry/Surface.h"

namespace engine::physics {

namespace {

// Uneven scale cannot bend a capsule into an ellipsoid, so the radius takes the largest scale
// across the axis and the height takes the scale along it. An upright capsule with radius 0.5 and
// a core 1 m long, scaled by (2, 3, 1), gets radius 1 and half height 3, and its ends lie 2 m from
// the centre.
Form Place(const Round& round, const Pose& pose) {
    const Vec3 along = Normalized(round.b - round.a);
    const Vec3 scale = glm::abs(pose.scale);
    const float radius = round.radius * Largest(scale * (1.0f - glm::abs(along)));
    const float halfHeight = (glm::distance(round.a, round.b) / 2 + round.radius) * glm::length(scale * along);
    // Flattened until it is lower than its radius, a capsule becomes a sphere.
    const Vec3 toEnd = pose.rotation * along * glm::max(halfHeight - radius, 0.0f);
    const Vec3 center = pose.TransformPoint(round.Center());
    return Round{center - toEnd, center + toEnd, radius};
}

Form Place(const Cuboid& box, const Pose& pose) {
    Cuboid placed{pose.TransformPoint(box.center), glm::mat3_cast(pose.rotation) * box.axes, box.half};
    // Each half size grows by the stretched length of its own axis. The axes stay at right angles,
    // so a skew from uneven scale is dropped.
    if (pose.scale != Vec3(1))
        for (int side = 0; side < 3; ++side)
            placed.half[side] *= glm::length(pose.scale * box.axes[side]);
    return placed;
}

Form Place(const Shell& shell, const Pose& pose) {
    // Terrain follows the position alone; rotation and scale of the pose are ignored.
    return Shell{shell.surface, shell.kind, shell.kind == Shell::Kind::Terrain ? Pose{pose.position} : pose};
}

void AppendQuad(Vec3 a, Vec3 b, Vec3 c, Vec3 d, std::vector<Vec3>& corners) {
    corners.insert(corners.end(), {a, b, c, a, c, d});
}

void Append(const Cuboid& box, std::vector<Vec3>& corners) {
    // Numbers for Cuboid::Corner. The first face, 0 4 6 2, has bit 0 clear throughout and so lies
    // at -x. The order in a face makes the cross product of its edges point outwards.
    constexpr int Faces[6][4] = {{0, 4, 6, 2}, {1, 3, 7, 5}, {0, 1, 5, 4}, {2, 6, 7, 3}, {0, 2, 3, 1}, {4, 5, 7, 6}};
    for (const auto& face : Faces)
        AppendQuad(box.Corner(face[0]), box.Corner(face[1]), box.Corner(face[2]), box.Corner(face[3]), corners);
}

void Append(const Round& round, std::vector<Vec3>& corners) {
    constexpr int Sectors = 8;
    // Latitude 0 appears twice: the lower ring belongs to a and the upper one to b, and the band
    // between them is the wall of the capsule. In a sphere that band has no area.
    static constexpr std::array<float, 6> Latitudes{-90, -45, 0, 0, 45, 90};
    static const auto outward = [] {
        std::array<std::array<Vec3, Sectors + 1>, Latitudes.size()> directions;
        // The extra sector at 360 degrees repeats the first one and closes the ring.
        for (std::size_t ring = 0; ring < Latitudes.size(); ++ring)
            for (int sector = 0; sector <= Sectors; ++sector)
                directions[ring][sector] = Euler(-Latitudes[ring], 360.0f * sector / Sectors, 0) * axis::Forward;
        return directions;
    }();
    // A sphere has no axis to turn towards.
    const Quat turn = round.a == round.b ? Quat() : FromToRotation(axis::Up, round.b - round.a);
    const auto point = [&](std::size_t ring, int sector) {
        return (ring < Latitudes.size() / 2 ? round.a : round.b) + turn * outward[ring][sector] * round.radius;
    };
    for (std::size_t ring = 0; ring + 1 < Latitudes.size(); ++ring)
        for (int sector = 0; sector < Sectors; ++sector)
            AppendQuad(point(ring, sector), point(ring, sector + 1), point(ring + 1, sector + 1),
                       point(ring + 1, sector), corners);
}

void Append(const Shell& shell, std::vector<Vec3>& corners) {
    for (int index = 0; index < shell.surface->TriangleCount(); ++index) {
        const Triangle triangle = shell.surface->TriangleAt(index, shell.pose);
        corners.insert(corners.end(), {triangle.a, triangle.b, triangle.c});
    }
}

} // namespace

Vec3 Cuboid::Corner(int index) const {
    // Index 5 has bits 0 and 2 set, which gives the corner at +x, -y, +z.
    return ToWorld(half * Vec3(index & 1 ? 1 : -1, index & 2 ? 1 : -1, index & 4 ? 1 : -1));
}

bool Triangle::Covers(Vec3 point) const {
    // Neighbours overlap by this much, so that nothing slips between them.
    constexpr float Seam = 1e-4f;
    const auto inside = [&](Vec3 from, Vec3 to) {
        // This is the distance from the edge times the length of the edge, hence the length in the
        // comparison. A point 0.05 mm outside a 2 m edge gives -1e-4, and 1e-8 is within 4e-8.
        // With a zero normal every point would pass.
        const float side = glm::dot(glm::cross(to - from, point - from), normal);
        return side >= 0 || side * side <= Seam * Seam * SquaredLength(to - from);
    };
    return inside(a, b) && inside(b, c) && inside(c, a);
}

Form Transformed(const Form& form, const Pose& pose) {
    return std::visit([&](const auto& kind) { return Place(kind, pose); }, form);
}

Bounds BoundsOf(const Form& form) {
    if (const auto* box = std::get_if<Cuboid>(&form)) {
        // The box reaches along a world axis by the sum of what its own axes add there. A square
        // with half size 1, turned by 45 degrees, reaches 0.71 + 0.71 = 1.41.
        const Vec3 reach = glm::abs(box->axes[0]) * box->half.x + glm::abs(box->axes[1]) * box->half.y +
                           glm::abs(box->axes[2]) * box->half.z;
        return {box->center - reach, box->center + reach};
    }
    if (const auto* round = std::get_if<Round>(&form))
        return Grown({glm::min(round->a, round->b), glm::max(round->a, round->b)}, round->radius);
    const Shell& shell = std::get<Shell>(form);
    return shell.surface->LocalBounds().Transformed(shell.pose);
}

Round CoreOf(const Form& form) {
    if (const auto* box = std::get_if<Cuboid>(&form))
        return {box->center, box->center, Smallest(box->half)};
    if (const auto* round = std::get_if<Round>(&form))
        return {round->Center(), round->Center(), round->radius};
    // Surface::Hull is what fills in a core, so a shell of any other surface yields a radius of
    // zero.
    const Shell& hull = std::get<Shell>(form);
    const Vec3 middle = hull.pose.TransformPoint(hull.surface->Core().a);
    // The smallest scale keeps the ball inside a hull that is squashed along one axis.
    return {middle, middle, hull.surface->Core().radius * Smallest(glm::abs(hull.pose.scale))};
}

void AppendTriangles(const Form& form, std::vector<Vec3>& corners) {
    std::visit([&](const auto& kind) { Append(kind, corners); }, form);
}

} // namespace engine::physics
