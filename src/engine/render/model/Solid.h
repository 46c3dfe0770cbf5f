#pragma once

#include "engine/core/Math.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace engine {

using Polygon = std::vector<Vec3>;

/// Triangles with normals, before they have a colour or a place.
struct Surface {
    std::vector<Vec3> positions;
    std::vector<Vec3> normals;
    std::vector<std::uint32_t> indices;

    /// A mirroring transform leaves the triangles facing outwards.
    void Transform(const Mat4& transform);
};

/// The faces of one shape. They may be concave, and their corners may coincide.
struct Solid {
    std::vector<Polygon> faces;
    /// A box that lies wholly inside, for a shape that is one.
    std::optional<Bounds> inside;

    /// Joins each ring to the next; all have the same number of corners.
    static Solid Skinned(const std::vector<Polygon>& rings, bool capped = true);

    void ForEachCorner(auto change) {
        for (Polygon& face : faces)
            for (Vec3& corner : face)
                change(corner);
    }
    Bounds GetBounds() const;
    /// Turns a closed solid right side out, or a flat one towards `flatFacing`.
    void Orient(Vec3 flatFacing);
    /// Smoothing rounds off the edges that are not sharp.
    Surface Triangulate(bool smooth) const;
};

} // namespace engine
