/*
 * Merges the pieces of many static renderers into one mesh per map square, in world space.
 * Distribute sorts each piece into a square by its place, its length and whether it casts shadows;
 * Append then copies the pieces of a square into its mesh. The constructor runs both and also
 * gathers the models' blocks, moved into the world.
 */
#include "engine/render/draw/StaticBatches.h"

#include "engine/render/MeshRenderer.h"
#include "engine/scene/Object.h"

#include <map>

namespace engine {
namespace {

constexpr float SquareSize = 40;
/// Pieces too long for a square are gathered in wider ones, where they do not spoil the others' culling.
constexpr float WideSquareSize = 4 * SquareSize;
constexpr float FlatCosine = 0.999f;

/// One shape of one renderer, whose vertices lie together in its mesh.
struct PlacedPiece {
    const Mesh* mesh;
    const Pose* pose;
    MeshPiece piece;
    std::uint32_t firstVertex;
    std::uint32_t lastVertex;
};

using SquareKey = std::tuple<bool, bool, int, int>;

void Distribute(const MeshRenderer& renderer, std::map<SquareKey, std::vector<PlacedPiece>>& squares) {
    const Mesh& mesh = renderer.GetModel()->GetMesh();
    const Pose& pose = renderer.GetObject().WorldPose();
    const Vec3 scale = glm::abs(pose.scale);
    for (MeshPiece piece : mesh.pieces) {
        // The piece needs at least one index, and every vertex between the lowest and highest must
        // be its own, as the whole range is measured and later copied.
        const auto [first, last] =
            std::ranges::minmax(std::span(mesh.indices).subspan(piece.firstIndex, piece.indexCount));
        Bounds bounds;
        for (std::uint32_t vertex = first; vertex <= last; ++vertex)
            bounds.Include(mesh.positions[vertex]);
        bounds = bounds.Transformed(pose);
        piece.size *= std::max({scale.x, scale.y, scale.z});
        const bool wide = glm::length(Horizontal(bounds.Size())) > SquareSize;
        // Rounding down keeps squares equal across zero: a centre at x = 50, z = -10 falls in
        // square (1, -1), or (0, -1) among the wide ones.
        const glm::ivec3 square(glm::floor(bounds.Center() / (wide ? WideSquareSize : SquareSize)));
        // Window panes and the like lie on a wall, whose shadow covers theirs.
        const auto facesAsTheFirst = [&](Vec3 normal) { return glm::dot(normal, mesh.normals[first]) > FlatCosine; };
        const bool flat = std::all_of(&mesh.normals[first], &mesh.normals[last] + 1, facesAsTheFirst);
        squares[{renderer.CastsShadows() && !flat, wide, square.x, square.z}].push_back(
            {&mesh, &pose, piece, first, last});
    }
}

void Append(Mesh& merged, const PlacedPiece& placed) {
    const Mesh& mesh = *placed.mesh;
    const Pose& pose = *placed.pose;
    // Taken before vertices are added. It may wrap below zero, but adding it wraps back: with 10
    // vertices merged and a first vertex of 100, index 105 becomes 15.
    const auto shift = static_cast<std::uint32_t>(merged.positions.size()) - placed.firstVertex;
    // Dividing normals by the scale keeps them perpendicular to surfaces that are stretched
    // unevenly.
    for (std::uint32_t vertex = placed.firstVertex; vertex <= placed.lastVertex; ++vertex)
        merged.AddVertex(pose.TransformPoint(mesh.positions[vertex]),
                         Normalized(pose.rotation * (mesh.normals[vertex] / pose.scale)), mesh.colors[vertex],
                         mesh.glows[vertex]);
    const int start = static_cast<int>(merged.indices.size());
    MeshPiece& piece = merged.pieces.emplace_back(start, placed.piece.indexCount, placed.piece.size);
    for (int index = 0; index < placed.piece.indexCount; ++index) {
        merged.indices.push_back(mesh.indices[placed.piece.firstIndex + index] + shift);
        piece.bounds.Include(merged.positions[merged.indices.back()]);
    }
    // A mirroring scale turns triangles inside out, and face culling would drop them. Reversing
    // the indices turns each one back.
    if (pose.scale.x * pose.scale.y * pose.scale.z < 0)
        std::reverse(merged.indices.begin() + start, merged.indices.end());
}

} // namespace

bool StaticBatches::Accepts(const Renderer& renderer) {
    const auto* meshRenderer = dynamic_cast<const MeshRenderer*>(&renderer);
    return meshRenderer && meshRenderer->CanBeBatched();
}

// Every renderer must have passed Accepts, because the cast below is unchecked.
StaticBatches::StaticBatches(std::span<Renderer* const> accepted) {
    std::map<SquareKey, std::vector<PlacedPiece>> squares;
    for (const Renderer* renderer : accepted) {
        const auto& meshRenderer = static_cast<const MeshRenderer&>(*renderer);
        Distribute(meshRenderer, squares);
        const Mat4 place = meshRenderer.GetObject().WorldPose().Matrix();
        for (const Block& block : meshRenderer.GetModel()->GetMesh().blocks)
            _blocks.push_back(block.Transformed(place));
    }
    for (auto& [key, pieces] : squares) {
        // Largest first, by size in the world, so the pieces above any given size form one run at
        // the front of the indices.
        std::ranges::stable_sort(pieces, std::greater(), [](const PlacedPiece& placed) { return placed.piece.size; });
        const auto merged = std::make_shared<Mesh>();
        for (const PlacedPiece& piece : pieces)
            Append(*merged, piece);
        merged->subMeshes = {{0, static_cast<int>(merged->indices.size())}};
        _batches.push_back({merged, std::get<0>(key)});
    }
}

} // namespace engine
