/*
 * Builds a terrain from its description and answers for its surface. `Read` sizes the sample grid,
 * applies the `heights` edits through `Shape`, then covers everything with the first layer and
 * blends others in through `Paint`; both kinds of edit ask a `Region` how strongly a sample is
 * affected. `Chunks` later has `ChunkBuilder` turn the finished heights and weights into meshes,
 * which it keeps. `HeightAt` follows the same two triangles per cell that are drawn, so the two
 * must change together.
 */
#include "engine/render/Terrain.h"

#include "engine/scene/Fields.h"

namespace engine {
namespace {

constexpr int MostSamples = 1025;

/// Smooth noise in -1..1, with features about 1 apart.
float Noise(Vec2 point, int seed) {
    // Turned, so that its lattice does not line up with the cells and roads.
    point = glm::mat2(0.8f, 0.6f, -0.6f, 0.8f) * point;
    // Flooring, unlike truncating, keeps the lattice even across zero: -0.3 lies in cell -1, at
    // 0.7 of its width.
    const glm::ivec2 cell(glm::floor(point));
    const auto corner = [&](int dx, int dz) {
        // A corner's value depends on nothing but the seed and its place in the lattice, so
        // neighbouring cells agree on the corners they share.
        const std::int64_t key = (std::int64_t{seed} * 7919 + cell.x + dx) * 1000003 + cell.y + dz;
        return Rng(Rng(static_cast<std::uint64_t>(key)).Bits()).Range(-1.0f, 1.0f);
    };
    // The eased fraction has no slope at either end, which avoids creases along the lattice lines.
    const Vec2 t = glm::smoothstep(Vec2(0), Vec2(1), point - Vec2(cell));
    return Lerp(Lerp(corner(0, 0), corner(1, 0), t.x), Lerp(corner(0, 1), corner(1, 1), t.x), t.y);
}

/// Where an edit of the terrain applies: everywhere, or in a circle, a rectangle or along a path.
class Region {
public:
    // Takes its keys from the caller's `fields`, so it must be made before the caller rejects
    // unknown ones. A given `at` replaces the path with a single point.
    explicit Region(Fields& fields) {
        fields("path", _path);
        if (const Node* at = fields.Take("at"))
            _path = {at->As<Vec2>()};
        fields("radius", _radius);
        fields("size", _size);
        fields("blend", _blend);
        fields("outside", _outside);
        fields("patches", _patches);
        fields("seed", _seed);
    }

    int Seed() const { return _seed; }

    // Without a path the weight starts at 1 everywhere, and `outside` has no effect. With radius
    // 10 and blend 4 it is 1 up to a distance of 10, 0.5 at 12 and 0 from 14 on. The least blend
    // of 1e-3 keeps the two edges of the step apart.
    float Weight(Vec2 point) const {
        float weight = 1;
        if (!_path.empty()) {
            const float beyond = glm::smoothstep(0.0f, std::max(_blend, 1e-3f), Distance(point) - _radius);
            weight = _outside ? beyond : 1 - beyond;
        }
        if (_patches && weight > 0) {
            // `x` is the width of the patches and `y` how much they cover. At a `y` of 0.5 the
            // threshold is 0, so noise below -0.15 gives nothing and above 0.15 the full weight.
            // The seed is offset by 100 so that patches do not repeat the waves `Shape` makes from
            // the same seed.
            const float threshold = 0.8f - 1.6f * _patches->y;
            weight *= glm::smoothstep(threshold - 0.15f, threshold + 0.15f, Noise(point / _patches->x, _seed + 100));
        }
        return weight;
    }

private:
    float Distance(Vec2 point) const {
        // The rectangle is centred on the first point and counts as distance 0 inside. Later
        // points add bare line segments without a size.
        float nearest = glm::length(glm::max(glm::abs(point - _path.front()) - _size / 2.0f, Vec2(0)));
        for (std::size_t index = 1; index < _path.size(); ++index) {
            const Vec2 start = _path[index - 1], span = _path[index] - start;
            // The lower limit on the squared length avoids dividing by zero when two successive
            // points coincide.
            const float along = Clamp01(glm::dot(point - start, span) / std::max(glm::dot(span, span), 1e-6f));
            nearest = std::min(nearest, glm::distance(point, start + span * along));
        }
        return nearest;
    }

    std::vector<Vec2> _path;
    Vec2 _size{0};
    float _radius = 0;
    float _blend = 4;
    bool _outside = false;
    std::optional<Vec2> _patches;
    int _seed = 0;
};

/// Calls `visit(x, z, weight, point)` for the samples of a region. Points are measured from the terrain's middle.
void ForEachSample(const TerrainData& terrain, const Region& region, auto visit) {
    for (int z = 0; z < terrain.Resolution().y; ++z)
        for (int x = 0; x < terrain.Resolution().x; ++x) {
            const Vec2 point = Vec2(x, z) * terrain.CellSize() - terrain.Size() / 2.0f;
            if (const float weight = region.Weight(point); weight > 0)
                visit(x, z, weight, point);
        }
}

// Works on what earlier edits left, so their order matters. Within one edit `level` comes first
// and the others add to it: a height of 2 with level 10, raise 4 and weight 0.5 becomes 6, then 8.
void Shape(const Node& edit, const TerrainData& terrain, std::vector<float>& heights) {
    Fields fields(edit);
    const Region region(fields);
    std::optional<float> level;
    float raise = 0;
    Vec2 noise{0, 1};
    fields("level", level);
    fields("raise", raise);
    fields("noise", noise);
    fields.RejectUnknown();
    if (noise.y <= 0)
        edit.Fail("noise is [height, wavelength]");
    ForEachSample(terrain, region, [&](int x, int z, float weight, Vec2 point) {
        float& height = heights[z * terrain.Resolution().x + x];
        if (level)
            height = glm::mix(height, *level, weight);
        height += raise * weight;
        if (noise.x != 0) {
            const Vec2 scaled = point / noise.y;
            // The two shares add up to 1, so the waves stay within -1..1 and `noise.x` bounds how
            // far they move a height.
            const float waves = Noise(scaled, region.Seed()) * 0.75f + Noise(scaled * 2.7f, region.Seed() + 1) * 0.25f;
            height += waves * noise.x * weight;
        }
    });
}

// Measures across both neighbours, hence twice the cell size: with cells of 4, a rise of 8 from
// one neighbour to the other along x alone is 45 degrees.
float SlopeDegrees(const TerrainData& terrain, int x, int z) {
    const Vec2 rise{terrain.Height(x + 1, z) - terrain.Height(x - 1, z),
                    terrain.Height(x, z + 1) - terrain.Height(x, z - 1)};
    return glm::degrees(std::atan(glm::length(rise / (terrain.CellSize() * 2.0f))));
}

// Reads the terrain's heights for its limits, so all shaping must be done before any painting.
void Paint(const Node& edit, const TerrainData& terrain, std::vector<float>& weights) {
    Fields fields(edit);
    const Region region(fields);
    Asset<TerrainLayer> painted;
    float above = -Infinity, below = Infinity, steeper = -Infinity, strength = 1;
    fields.Required("layer", painted);
    fields("above", above);
    fields("below", below);
    fields("steeper", steeper);
    fields("strength", strength);
    fields.RejectUnknown();
    const auto& layers = terrain.Layers();
    // A layer listed twice would be mixed towards 1 in two places, and the weights would no longer
    // add up to 1.
    if (std::ranges::count(layers, painted) != 1)
        edit.Fail("the layer must be listed once in \"layers\"");
    ForEachSample(terrain, region, [&](int x, int z, float weight, Vec2) {
        constexpr float SlopeBlend = 8;
        const float height = terrain.Height(x, z);
        // Each limit fades instead of cutting. A sample exactly at `above` gets half the weight
        // and one 0.5 higher gets all of it; `steeper` 30 fades in from 26 to 34 degrees. The
        // infinite defaults make their factors 1.
        weight *= strength * Clamp01(height - above + 0.5f) * Clamp01(below - height + 0.5f) *
                  Clamp01((SlopeDegrees(terrain, x, z) - steeper) / SlopeBlend + 0.5f);
        float* sample = &weights[(z * terrain.Resolution().x + x) * layers.size()];
        // Mixing all layers by the same amount keeps their sum at 1: {1, 0} painted with the
        // second layer at 0.25 becomes {0.75, 0.25}. A `strength` above 1 is why the amount is
        // clamped.
        for (std::size_t layer = 0; layer < layers.size(); ++layer)
            sample[layer] = glm::mix(sample[layer], layers[layer] == painted ? 1.0f : 0.0f, Clamp01(weight));
    });
}

/// Turns rectangles of cells into faceted triangles.
class ChunkBuilder {
public:
    static constexpr int BlockCells = 6;
    static constexpr int ChunkCells = 4 * BlockCells;

    ChunkBuilder(const TerrainData& terrain, Mesh& mesh) : _terrain(terrain), _mesh(mesh) {}

    void AddChunk(glm::ivec2 first) {
        // Counted in cells, one fewer than samples. A side of 30 cells gives one chunk of 24 and
        // one of 6, which share the samples on their border.
        const glm::ivec2 last = glm::min(first + ChunkCells, _terrain.Resolution() - 1);
        for (int z = first.y; z < last.y; z += BlockCells)
            for (int x = first.x; x < last.x; x += BlockCells)
                AddBlock({x, z}, glm::min(glm::ivec2(x, z) + BlockCells, last));
        _mesh.MakeOnePiece();
    }

private:
    static constexpr float FacetedSlope = 0.15f;
    static constexpr float FacetTones = 0.025f;

    struct Corner {
        Vec3 position;
        Vec3 color;
    };

    Corner CornerAt(int x, int z) const {
        Corner corner{{x * _terrain.CellSize().x, _terrain.Height(x, z), z * _terrain.CellSize().y}};
        for (std::size_t layer = 0; layer < _terrain.Layers().size(); ++layer)
            corner.color +=
                Vec3(_terrain.Layers()[layer]->color.AsVec4()) * _terrain.SplatWeight(x, z, static_cast<int>(layer));
        return corner;
    }

    // Compares exactly and includes the rim, since `AddFan` replaces everything inside by one
    // point. A full plain block then takes 24 triangles instead of 72.
    bool IsPlain(glm::ivec2 first, glm::ivec2 last) const {
        const Corner reference = CornerAt(first.x, first.y);
        for (int z = first.y; z <= last.y; ++z)
            for (int x = first.x; x <= last.x; ++x)
                if (const Corner corner = CornerAt(x, z);
                    corner.position.y != reference.position.y || corner.color != reference.color)
                    return false;
        return true;
    }

    void AddBlock(glm::ivec2 first, glm::ivec2 last) {
        if (IsPlain(first, last))
            return AddFan(first, last);
        for (int z = first.y; z < last.y; ++z)
            for (int x = first.x; x < last.x; ++x) {
                // The split along (x + 1, z) to (x, z + 1) is the one `TerrainData::HeightAt`
                // assumes. The corner order makes the normals point up.
                AddTriangle(CornerAt(x, z), CornerAt(x, z + 1), CornerAt(x + 1, z));
                AddTriangle(CornerAt(x + 1, z), CornerAt(x, z + 1), CornerAt(x + 1, z + 1));
            }
    }

    /// Keeps every sample of the rim, so that no crack opens towards a neighbour.
    void AddFan(glm::ivec2 first, glm::ivec2 last) {
        Corner middle = CornerAt(first.x, first.y);
        middle.position = (middle.position + CornerAt(last.x, last.y).position) / 2.0f;
        for (int x = first.x; x < last.x; ++x) {
            AddTriangle(middle, CornerAt(x + 1, first.y), CornerAt(x, first.y));
            AddTriangle(middle, CornerAt(x, last.y), CornerAt(x + 1, last.y));
        }
        for (int z = first.y; z < last.y; ++z) {
            AddTriangle(middle, CornerAt(first.x, z), CornerAt(first.x, z + 1));
            AddTriangle(middle, CornerAt(last.x, z + 1), CornerAt(last.x, z));
        }
    }

    // Triangles share no vertices, because each corner carries the normal and tone of its own
    // facet.
    void AddTriangle(const Corner& a, const Corner& b, const Corner& c) {
        const Vec3 normal = Normalized(glm::cross(b.position - a.position, c.position - a.position));
        // A slope's facet leans towards one colour of its own, which keeps the facets apart; level ground blends.
        const float faceted = Clamp01(glm::length(Horizontal(normal)) / FacetedSlope);
        // Drawn even for level triangles. The generator starts from the same seed in each builder,
        // so the tones depend only on the order in which triangles are added.
        const float tone = 1 + _random.Range(-FacetTones, FacetTones);
        const Vec3 facetColor = (a.color + b.color + c.color) / 3.0f * tone;
        for (const Corner& corner : {a, b, c}) {
            const Vec3 color = Lerp(corner.color, facetColor, faceted);
            // Taken before the vertex is added, when the count of positions is still the new
            // vertex's index.
            _mesh.indices.push_back(static_cast<std::uint32_t>(_mesh.positions.size()));
            _mesh.AddVertex(corner.position, normal, {color.r, color.g, color.b});
        }
    }

    const TerrainData& _terrain;
    Mesh& _mesh;
    Rng _random{0};
};

} // namespace

void TerrainLayer::Describe(Fields& fields) {
    fields("color", color);
}

float TerrainData::HeightAt(float localX, float localZ) const {
    const Vec2 sample = glm::clamp(Vec2(localX, localZ) / CellSize(), Vec2(0), Vec2(_resolution - 1));
    // A point on the far edge belongs to the last cell with a fraction of 1; otherwise the corners
    // beyond it would be asked for.
    const glm::ivec2 cell = glm::min(glm::ivec2(sample), _resolution - 2);
    const Vec2 t = sample - Vec2(cell);
    const float right = Height(cell.x + 1, cell.y), ahead = Height(cell.x, cell.y + 1);
    // The cell's diagonal is where the fractions add up to 1. On the near side the plane starts
    // from the near corner: with near 0, right 2 and ahead 4, the fractions (0.25, 0.5) give 0.5 +
    // 2 = 2.5.
    if (t.x + t.y <= 1) {
        const float near = Height(cell.x, cell.y);
        return near + (right - near) * t.x + (ahead - near) * t.y;
    }
    // Beyond the diagonal the plane is measured back from the far corner. Both formulas agree on
    // the diagonal, so the height has no step there.
    const float far = Height(cell.x + 1, cell.y + 1);
    return far + (ahead - far) * (1 - t.x) + (right - far) * (1 - t.y);
}

const std::vector<Asset<Mesh>>& TerrainData::Chunks() const {
    // Needs the heights and weights that `Read` fills. Testing `+ 1` leaves out a chunk without
    // cells: 25 samples make 24 cells and just one chunk.
    if (_chunks.empty())
        for (int z = 0; z + 1 < _resolution.y; z += ChunkBuilder::ChunkCells)
            for (int x = 0; x + 1 < _resolution.x; x += ChunkBuilder::ChunkCells) {
                const auto mesh = std::make_shared<Mesh>();
                ChunkBuilder(*this, *mesh).AddChunk({x, z});
                _chunks.push_back(mesh);
            }
    return _chunks;
}

void TerrainData::Read(const Node& node) {
    Fields fields(node);
    float cell = 4;
    fields.Required("size", _size);
    fields("cell", cell);
    fields.Required("layers", _layers);
    // At least one cell a side means at least two samples, which `CellSize` and `HeightAt` rely on
    // to avoid a zero divisor and a negative cell.
    if (cell <= 0 || std::min(_size.x, _size.y) < cell || std::max(_size.x, _size.y) / cell >= MostSamples)
        fields.Fail(fmt::format("a terrain has 1 to {} cells a side", MostSamples - 1));
    if (_layers.empty())
        fields.Fail("a terrain needs a layer");
    // The size is kept and the cells give way: 11 metres with cells of 4 round to 3 cells, so 4
    // samples about 3.67 apart.
    _resolution = glm::ivec2(glm::round(_size / cell)) + 1;

    _heights.assign(_resolution.x * _resolution.y, 0);
    if (const Node* edits = fields.Take("heights"))
        for (const Node& edit : edits->Items())
            Shape(edit, *this, _heights);
    const auto [lowest, highest] = std::ranges::minmax(_heights);
    _bounds = {{0, lowest, 0}, {_size.x, highest, _size.y}};

    _weights.assign(_heights.size() * _layers.size(), 0);
    // Gives each sample a sum of 1 from the start, which `Paint` then preserves.
    for (std::size_t sample = 0; sample < _heights.size(); ++sample)
        _weights[sample * _layers.size()] = 1;
    if (const Node* edits = fields.Take("paint"))
        for (const Node& edit : edits->Items())
            Paint(edit, *this, _weights);
    fields.RejectUnknown();
}

} // namespace engine
