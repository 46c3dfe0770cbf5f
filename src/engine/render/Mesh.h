#pragma once

#include "engine/core/Math.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace engine {

/// The triangles of a mesh that share one material, as a range of its indices.
struct SubMesh {
    int firstIndex = 0;
    int indexCount = 0;
};

/// The triangles of one shape. Within a sub-mesh the large ones come first, so that a far view can stop early.
struct MeshPiece {
    int firstIndex = 0;
    int indexCount = 0;
    /// Roughly how wide it looks, in metres.
    float size = Infinity;
    /// Round its triangles, in the mesh's own units.
    Bounds bounds;
};

/// A box that lies wholly inside a mesh's solid shapes, so that what stands behind it cannot be seen through it.
struct Block {
    Vec3 centre{0};
    /// From the centre to the middle of three of its faces, at right angles to each other.
    glm::mat3 halfAxes{0};

    Block Transformed(const Mat4& transform) const {
        return {Vec3(transform * Vec4(centre, 1)), glm::mat3(transform) * halfAxes};
    }
    Bounds GetBounds() const {
        const Vec3 reach = glm::abs(halfAxes[0]) + glm::abs(halfAxes[1]) + glm::abs(halfAxes[2]);
        return {centre - reach, centre + reach};
    }
};

/// The two bones that move a vertex, as indices into `Mesh::bones`.
struct BoneWeight {
    std::array<std::uint8_t, 2> bones{};
    float secondShare = 0;
};

/// How far each vertex moves at the weight 100.
struct BlendShape {
    std::string name;
    std::vector<Vec3> offsets;
};

/// Triangles in memory. A triangle (a, b, c) faces along cross(b - a, c - a).
struct Mesh {
    static constexpr int MaxBones = 40;

    std::vector<Vec3> positions;
    std::vector<Vec3> normals;
    std::vector<Color> colors;
    /// 0 for a lit surface, 1 for one that shines by itself.
    std::vector<float> glows;
    std::vector<std::uint32_t> indices;
    std::vector<SubMesh> subMeshes;
    std::vector<MeshPiece> pieces;
    Bounds bounds;
    /// Inside its opaque shapes; none in a mesh that bends.
    std::vector<Block> blocks;

    /// Empty without skinning. The first bone has no name and stands for the renderer's own object.
    std::vector<std::string> bones;
    std::vector<BoneWeight> boneWeights;
    std::vector<BlendShape> blendShapes;

    int TriangleCount() const { return static_cast<int>(indices.size() / 3); }
    void AddVertex(Vec3 position, Vec3 normal, Color color, float glow = 0) {
        positions.push_back(position);
        normals.push_back(normal);
        colors.push_back(color);
        glows.push_back(glow);
        bounds.Include(position);
    }
    /// Makes all triangles one sub-mesh that is drawn whole at any distance.
    void MakeOnePiece() {
        subMeshes = {{0, static_cast<int>(indices.size())}};
        pieces = {{0, static_cast<int>(indices.size()), Infinity, bounds}};
    }
};

} // namespace engine
