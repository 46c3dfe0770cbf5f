/*
 * Keeps one list of meshes for all roots, which `Collect` turns into build sources with their
 * world matrices.
 */
#include "actors/navigation/NavMeshSourceTagRoot.h"

#include "engine/render/MeshRenderer.h"
#include "frame/helpers/LayersData.h"

namespace Code::Logic {

// Does not look for duplicates: a second call without `RemoveMeshes` in between lists each mesh
// twice.
void NavMeshSourceTagRoot::AddMeshes() {
    using enum StaticData::LayerType;
    constexpr engine::LayerMask Sources = StaticData::LayersData::LayerByTypes({Ground, Environment});
    for (engine::MeshRenderer* mesh : GetObject().GetAllInChildren<engine::MeshRenderer>())
        if (Sources.Contains(mesh->GetObject().Layer()))
            _meshes.emplace_back(mesh);
}

void NavMeshSourceTagRoot::RemoveMeshes() {
    // Finds this root's meshes by ancestry, and drops entries whose mesh is gone, whichever root
    // added them.
    std::erase_if(
        _meshes, [this](const engine::MeshRenderer* mesh) { return !mesh || mesh->GetObject().IsWithin(GetObject()); });
}

void NavMeshSourceTagRoot::Collect(std::vector<NavMeshSource>& sources) {
    sources.clear();
    for (const engine::MeshRenderer* mesh : _meshes)
        if (mesh && mesh->SharedMesh())
            sources.push_back({mesh->SharedMesh(), mesh->GetObject().WorldPose().Matrix()});
}

} // namespace Code::Logic
