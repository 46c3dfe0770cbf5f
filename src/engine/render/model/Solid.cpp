/*
 * Joins rings of corners into polygon faces and turns those into triangles with normals. Skinned
 * gives its faces a consistent winding but not a known one, so Orient has to settle which side is
 * out before Triangulate derives normals from it. Triangulate gives each face vertices of its own,
 * which keeps edges hard unless smoothing blends the normals that meet at a point.
 */
#include "engine/render/model/Solid.h"

#include <algorithm>
#include <map>
#include <numeric>

namespace engine {
namespace {

constexpr float WeldDistance = 1e-4f;
// The cosine of about 57 degrees. Faces that turn by less are smoothed together, while the right
// angles of a box stay hard.
constexpr float CreaseCosine = 0.55f;

using CornerKey = std::array<long, 3>;

CornerKey KeyOf(Vec3 corner) {
    const Vec3 steps = corner / WeldDistance;
    return {std::lround(steps.x), std::lround(steps.y), std::lround(steps.z)};
}

/// The normal, twice as long as the area.
Vec3 AreaVector(const Polygon& face) {
    Vec3 sum{0};
    for (std::size_t index = 2; index < face.size(); ++index)
        sum += glm::cross(face[index - 1] - face[0], face[index] - face[0]);
    return sum;
}

Polygon WithoutRepeats(Polygon face) {
    const auto same = [](Vec3 a, Vec3 b) { return glm::distance(a, b) < WeldDistance; };
    face.erase(std::unique(face.begin(), face.end(), same), face.end());
    // The face is a ring, so its last corner is a neighbour of its first, which std::unique does
    // not compare.
    if (face.size() > 1 && same(face.front(), face.back()))
        face.pop_back();
    return face;
}

void ClipEars(const Polygon& face, Vec3 normal, std::uint32_t firstVertex, std::vector<std::uint32_t>& indices) {
    std::vector<std::uint32_t> left(face.size());
    std::iota(left.begin(), left.end(), 0);
    const auto turn = [&](Vec3 a, Vec3 b, Vec3 c) { return glm::dot(glm::cross(b - a, c - a), normal); };
    const auto around = [&](std::size_t at) {
        return std::array{left[(at + left.size() - 1) % left.size()], left[at], left[(at + 1) % left.size()]};
    };
    const auto isEar = [&](std::size_t at) {
        const auto corners = around(at);
        const Vec3 a = face[corners[0]], b = face[corners[1]], c = face[corners[2]];
        // An ear is a convex corner whose triangle holds no other corner. Corners at the same
        // place as one of its own do not count, so an outline may touch itself.
        return turn(a, b, c) > 0 && std::ranges::none_of(left, [&](std::uint32_t other) {
                   const Vec3 p = face[other];
                   return p != a && p != b && p != c && turn(a, b, p) >= 0 && turn(b, c, p) >= 0 && turn(c, a, p) >= 0;
               });
    };
    while (left.size() >= 3) {
        // An outline that crosses itself has no ear; its last corner goes instead.
        std::size_t ear = 0;
        while (ear + 1 < left.size() && !isEar(ear))
            ++ear;
        for (const std::uint32_t corner : around(ear))
            indices.push_back(firstVertex + corner);
        left.erase(left.begin() + static_cast<std::ptrdiff_t>(ear));
    }
}

} // namespace

void Surface::Transform(const Mat4& transform) {
    const glm::mat3 linear(transform);
    // The inverse transpose keeps normals upright on their faces when the scale differs between
    // axes.
    const glm::mat3 forNormals = glm::transpose(glm::inverse(linear));
    for (Vec3& position : positions)
        position = transform * Vec4(position, 1);
    for (Vec3& normal : normals)
        normal = Normalized(forNormals * normal);
    // A mirroring transform turns the triangles inside out; swapping two indices of each turns
    // them back.
    if (glm::determinant(linear) < 0)
        for (std::size_t index = 0; index < indices.size(); index += 3)
            std::swap(indices[index], indices[index + 1]);
}

Solid Solid::Skinned(const std::vector<Polygon>& rings, bool capped) {
    Solid solid;
    for (std::size_t ring = 1; ring < rings.size(); ++ring) {
        // Corners are paired by index, so all rings need the same number of them, in the same
        // order.
        const Polygon &from = rings[ring - 1], &to = rings[ring];
        for (std::size_t corner = 0; corner < from.size(); ++corner) {
            const std::size_t next = (corner + 1) % from.size();
            solid.faces.push_back({from[corner], from[next], to[next], to[corner]});
        }
    }
    if (capped) {
        // The first cap is reversed, so that the two caps face away from each other.
        solid.faces.emplace_back(rings.front().rbegin(), rings.front().rend());
        solid.faces.push_back(rings.back());
    }
    return solid;
}

Bounds Solid::GetBounds() const {
    Bounds bounds;
    for (const Polygon& face : faces)
        for (const Vec3& corner : face)
            bounds.Include(corner);
    return bounds;
}

void Solid::Orient(Vec3 flatFacing) {
    float outwards = 0;
    // Over a closed solid this adds up to six times the signed volume, which is negative when the
    // faces point inwards. All are flipped together, so they must already agree with each other.
    for (const Polygon& face : faces)
        outwards += glm::dot(AreaVector(face), faces.size() == 1 ? flatFacing : face[0] - faces[0][0]);
    if (outwards < 0)
        for (Polygon& face : faces)
            std::ranges::reverse(face);
}

Surface Solid::Triangulate(bool smooth) const {
    Surface surface;
    for (const Polygon& written : faces) {
        const Polygon face = WithoutRepeats(written);
        const Vec3 area = AreaVector(face);
        if (glm::length(area) < WeldDistance * WeldDistance)
            continue;
        const Vec3 normal = glm::normalize(area);
        // The vertex count is read before the face's corners are added, and so is the index of its
        // first one.
        ClipEars(face, normal, static_cast<std::uint32_t>(surface.positions.size()), surface.indices);
        surface.positions.insert(surface.positions.end(), face.begin(), face.end());
        surface.normals.resize(surface.positions.size(), normal);
    }
    if (smooth) {
        // Holds a copy of the flat normals, so that a vertex smoothed early does not affect a
        // later one.
        std::map<CornerKey, std::vector<Vec3>> meeting;
        for (std::size_t vertex = 0; vertex < surface.positions.size(); ++vertex)
            meeting[KeyOf(surface.positions[vertex])].push_back(surface.normals[vertex]);
        for (std::size_t vertex = 0; vertex < surface.positions.size(); ++vertex) {
            Vec3 sum{0};
            // A vertex finds its own normal here too, so the sum is never zero.
            for (const Vec3& other : meeting[KeyOf(surface.positions[vertex])])
                if (glm::dot(other, surface.normals[vertex]) > CreaseCosine)
                    sum += other;
            surface.normals[vertex] = Normalized(sum);
        }
    }
    return surface;
}

} // namespace engine
