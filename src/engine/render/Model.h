#pragma once

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/scene/Content.h"

namespace engine {

/// A list of coloured shapes merged into one mesh. The format is in docs/models.md.
class Model {
public:
    static constexpr std::string_view Kind = "model";

    const Mesh& GetMesh() const { return *_mesh; }
    const Asset<Mesh>& SharedMesh() const { return _mesh; }
    /// One for each sub-mesh.
    const std::vector<Asset<Material>>& Materials() const { return _materials; }

    void Read(const Node& node);

private:
    Asset<Mesh> _mesh;
    std::vector<Asset<Material>> _materials;
};

} // namespace engine
