/*
 * Builds a model's single mesh and its list of materials from a node. The parts are read and those
 * without triangles dropped, each part gets a material, and bones and blend shapes are numbered
 * over the whole list. Only then are the parts appended, grouped by material and from large to
 * small within a group. That numbering has to come first, because appending a part looks its bones
 * and shapes up by name.
 */
#include "engine/render/Model.h"

#include "engine/render/model/Parts.h"
#include "engine/scene/Fields.h"

namespace engine {
namespace {

/// In metres across; what is smaller hides too little to be worth the time.
constexpr float SmallestBlock = 1;

/// The index of an item, which is added if it is new.
template <class T>
std::size_t Intern(std::vector<T>& list, const T& item) {
    // A missing item is found at the end, so the index equals the size, which is just where
    // `push_back` puts it.
    const std::size_t index = std::ranges::find(list, item) - list.begin();
    if (index == list.size())
        list.push_back(item);
    return index;
}

/// Bones and blend shapes are numbered in the order of the file, before the parts are sorted.
void DeclareDeformers(Mesh& mesh, const std::vector<ModelPart>& parts) {
    // Counted over all the parts, since a blend shape holds one offset for each vertex of the
    // whole mesh, also for those of parts that it does not move.
    std::size_t vertexCount = 0;
    std::vector<std::string> blendNames;
    mesh.bones = {""};
    for (const ModelPart& part : parts) {
        vertexCount += part.surface.positions.size();
        for (const std::string& bone : part.style.bone)
            Intern(mesh.bones, bone);
        for (const auto& [name, offsets] : part.style.blendOffsets)
            Intern(blendNames, name);
    }
    // Just the entry from the start is left when no part names another bone. With the list
    // emptied, `AppendPart` writes no bone weights.
    if (mesh.bones.size() == 1)
        mesh.bones.clear();
    for (const std::string& name : blendNames)
        mesh.blendShapes.push_back({name, std::vector<Vec3>(vertexCount)});
}

void AppendPart(Mesh& mesh, const ModelPart& part) {
    const PartStyle& style = part.style;
    // Taken before any vertex is added: a part counts its indices from its own first vertex, so
    // index 2 of a part that follows 24 vertices becomes 26.
    const auto firstVertex = static_cast<std::uint32_t>(mesh.positions.size());
    Bounds bounds;
    for (const Vec3& position : part.surface.positions)
        bounds.Include(position);
    // Recorded ahead of the indices, while their present count is still where this part begins.
    mesh.pieces.push_back({static_cast<int>(mesh.indices.size()), static_cast<int>(part.surface.indices.size()),
                           part.ApparentSize(), bounds});
    for (const std::uint32_t index : part.surface.indices)
        mesh.indices.push_back(firstVertex + index);

    const Color shade{style.shade, style.shade, style.shade};
    for (std::size_t vertex = 0; vertex < part.heights.size(); ++vertex) {
        // A height is the share of the second end: 0 gives the first colour, 1 the second and 0.5
        // the middle. Bone weights and blend offsets use the same heights.
        const Color color = Lerp(style.color[0], style.color[1], part.heights[vertex]) * shade;
        mesh.AddVertex(part.surface.positions[vertex], part.surface.normals[vertex], color, style.glow);
    }
    if (!mesh.bones.empty()) {
        // Every name is in the list by now, so this only looks it up. `Read` checks the number of
        // bones before any part gets here, as the index is narrowed to a byte.
        const auto bone = [&](int end) { return static_cast<std::uint8_t>(Intern(mesh.bones, style.bone[end])); };
        const std::array bones{bone(0), bone(1)};
        for (const float height : part.heights)
            mesh.boneWeights.push_back({bones, height});
    }
    for (const auto& [name, ends] : style.blendOffsets) {
        // The search cannot miss, as `DeclareDeformers` made a shape for each name in these same
        // parts.
        BlendShape& shape = *std::ranges::find(mesh.blendShapes, name, &BlendShape::name);
        for (std::size_t vertex = 0; vertex < part.heights.size(); ++vertex)
            shape.offsets[firstVertex + vertex] += Lerp(ends[0], ends[1], part.heights[vertex]);
    }
}

} // namespace

void Model::Read(const Node& node) {
    std::vector<ModelPart> parts = ReadParts(node);
    // Done before materials and bones are collected, so that an empty part leaves neither a
    // sub-mesh without triangles nor a bone that nothing uses.
    std::erase_if(parts, [](const ModelPart& part) { return part.surface.indices.empty(); });
    const auto opaque = node.GetContent().Load<Material>(Material::DefaultPath);
    const auto transparent = node.GetContent().Load<Material>(Material::TransparentPath);
    for (ModelPart& part : parts) {
        // One see-through end is enough: alphas of 1 and 0.4 have a minimum of 0.4, which picks
        // the transparent material.
        if (!part.style.material)
            part.style.material = std::min(part.style.color[0].a, part.style.color[1].a) < 1 ? transparent : opaque;
        Intern(_materials, part.style.material);
    }

    auto mesh = std::make_shared<Mesh>();
    DeclareDeformers(*mesh, parts);
    // The list includes the entry it starts with, so a model may name one bone fewer than
    // `MaxBones`, as the message says.
    if (mesh->bones.size() > Mesh::MaxBones)
        node.Fail(fmt::format("a model has at most {} bones", Mesh::MaxBones - 1));
    std::vector<std::pair<float, std::size_t>> largestFirst;
    // Sizes are negated so that an ascending sort puts the largest first, and equal sizes keep the
    // order of the file: 2, 5, 2 gives parts 1, 0, 2.
    for (std::size_t index = 0; index < parts.size(); ++index)
        largestFirst.emplace_back(-parts[index].ApparentSize(), index);
    std::ranges::sort(largestFirst);
    // One pass for each material makes its indices a single run and keeps sub-mesh i in step with
    // `_materials[i]`.
    for (const Asset<Material>& material : _materials) {
        const int firstIndex = static_cast<int>(mesh->indices.size());
        for (const auto& [size, index] : largestFirst)
            if (parts[index].style.material == material)
                AppendPart(*mesh, parts[index]);
        mesh->subMeshes.push_back({firstIndex, static_cast<int>(mesh->indices.size()) - firstIndex});
    }
    // A mesh that bends moves its shapes apart from its blocks.
    if (mesh->bones.empty() && mesh->blendShapes.empty())
        for (const auto& [size, index] : largestFirst)
            if (const ModelPart& part = parts[index];
                part.block && -size >= SmallestBlock && !part.style.material->IsTransparent())
                mesh->blocks.push_back(*part.block);
    _mesh = std::move(mesh);
}

} // namespace engine
