#pragma once

#include "engine/scene/Content.h"
#include "engine/scene/Object.h"

namespace engine {
class MeshRenderer;
struct Mesh;
} // namespace engine

namespace Code::Logic {

/// A drawn mesh where it stands, as something that a navigation mesh could be built from.
struct NavMeshSource {
    engine::Asset<engine::Mesh> mesh;
    engine::Mat4 localToWorld;
    int area = 0;
};

/// Registers the ground and scenery meshes below it on request. The game's own rebuilds go by colliders instead.
class NavMeshSourceTagRoot final : public engine::Component {
public:
    void AddMeshes();
    void RemoveMeshes();
    /// Replaces `sources` by the registered meshes of all roots.
    static void Collect(std::vector<NavMeshSource>& sources);

private:
    void OnDestroy() override { RemoveMeshes(); }

    static inline std::vector<engine::Ref<engine::MeshRenderer>> _meshes;
};

} // namespace Code::Logic
