#pragma once

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/model/Solid.h"
#include "engine/scene/Content.h"

#include <array>

namespace engine {

/// A value at the bottom of a shape and one at its top.
template <class T>
using Ends = std::array<T, 2>;

/// What a shape takes over from the groups round it.
struct PartStyle {
    Ends<Color> color;
    float shade = 1;
    float glow = 0;
    bool smooth = false;
    Asset<Material> material;
    Ends<std::string> bone;
    std::vector<std::pair<std::string, Ends<Vec3>>> blendOffsets;
};

/// One basic shape of a model, in its final place.
struct ModelPart {
    Surface surface;
    /// For each vertex, how far up its shape it lies, 0..1.
    std::vector<float> heights;
    PartStyle style;
    /// Along the shape's own axes.
    glm::mat3 extents{1};
    /// Inside the shape, for one that is a box.
    std::optional<Block> block;

    void Transform(const Mat4& transform);
    /// Roughly how wide it looks, in metres.
    float ApparentSize() const;
};

/// Reads a model's record, with its groups, inclusions and copies worked out.
std::vector<ModelPart> ReadParts(const Node& model);

} // namespace engine
