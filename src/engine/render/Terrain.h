#pragma once

#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"

namespace engine {

/// One kind of ground in a splat map. Layers are told apart by the identity of their assets.
struct TerrainLayer {
    static constexpr std::string_view Kind = "layer";

    Color color;

    void Describe(Fields& fields);
};

/// A height field with a splat map. It reaches from its object's position to `Size()` along x and z.
/// Each cell is two triangles, split from its corner (x + 1, z) to (x, z + 1).
class TerrainData {
public:
    static constexpr std::string_view Kind = "terrain";

    /// Width (x) and depth (z).
    Vec2 Size() const { return _size; }
    /// Samples along x and z, for heights and splat weights alike.
    glm::ivec2 Resolution() const { return _resolution; }
    Vec2 CellSize() const { return _size / Vec2(_resolution - 1); }
    /// Metres, row by row: `z * Resolution().x + x`.
    const std::vector<float>& Heights() const { return _heights; }
    const Bounds& LocalBounds() const { return _bounds; }
    /// These clamp their coordinates to the terrain.
    float Height(int x, int z) const { return _heights[IndexOf(x, z)]; }
    float HeightAt(float localX, float localZ) const;

    const std::vector<Asset<TerrainLayer>>& Layers() const { return _layers; }
    /// The weights of one sample add up to 1.
    float SplatWeight(int x, int z, int layer) const { return _weights[IndexOf(x, z) * _layers.size() + layer]; }

    /// The surface as meshes small enough to cull, built at the first call.
    const std::vector<Asset<Mesh>>& Chunks() const;

    void Read(const Node& node);

private:
    std::size_t IndexOf(int x, int z) const {
        return glm::clamp(z, 0, _resolution.y - 1) * _resolution.x + glm::clamp(x, 0, _resolution.x - 1);
    }

    Vec2 _size{100};
    glm::ivec2 _resolution{2};
    std::vector<float> _heights;
    Bounds _bounds;
    std::vector<Asset<TerrainLayer>> _layers;
    std::vector<float> _weights;
    mutable std::vector<Asset<Mesh>> _chunks;
};

/// Draws terrain data at its object's position, neither turned nor scaled.
class Terrain final : public Renderer {
public:
    const Asset<TerrainData>& Data() const { return _data; }
    /// The world height of the ground over or under a point.
    float HeightAt(Vec3 worldPoint) const;

    Bounds WorldBounds() const override;
    void Submit(DrawList& list) const override;
    void Describe(Fields& fields) override;

private:
    Asset<TerrainData> _data;
};

} // namespace engine
