/*
 * Finds a surface name for a raycast hit. The constructor reads the lists of materials and terrain
 * layers into one table keyed by asset. GetSurface then tries the hit's material, its terrain
 * layer and last a CustomSurface on the collider's object, and stops at the first name found.
 * UNKNOWN stands for no name, and TryGetSurface turns it into an empty optional so that the next
 * source gets its turn.
 */
#include "player/kit/body/SurfaceDetector.h"

#include "engine/core/Log.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Terrain.h"
#include "engine/scene/Fields.h"
#include "player/kit/utils/GWKMath.h"

namespace Gunwright {

using engine::Asset;

namespace {

constexpr auto ResourcePath = "SurfaceDetector";

/// One entry of the data: an asset, and the surface that it stands for.
template <class Target>
struct SData {
    std::string surfaceName;
    Asset<Target> targetObject;

    void Describe(engine::Fields& fields) {
        fields.Required("surfaceName", surfaceName);
        fields.Required("targetObject", targetObject);
    }
};

// Adds one list to the shared table. Since emplace leaves an existing key alone, an asset listed
// twice keeps its first name.
template <class Target>
void ReadSurfaces(engine::Fields& fields, std::string_view name, auto& surfaces) {
    std::vector<SData<Target>> entries;
    fields(name, entries);
    for (const SData<Target>& entry : entries)
        surfaces.emplace(entry.targetObject, entry.surfaceName);
}

} // namespace

void CustomSurface::Describe(engine::Fields& fields) {
    fields.Required("m_SurfaceName", _surfaceName);
}

Asset<engine::Material> RaycastHitExtensions::GetMaterial(const engine::RaycastHit& hit) {
    const engine::Collider* collider = hit.collider;
    const auto* renderer = collider ? collider->GetObject().Get<engine::Renderer>() : nullptr;
    // Terrain gives null here, as its look comes from the layers that GetTerrainTexture reads.
    if (!renderer || dynamic_cast<const engine::TerrainCollider*>(collider))
        return nullptr;
    const auto* mesh = dynamic_cast<const engine::MeshCollider*>(collider);
    // Without a triangle number the submesh cannot be told, so the renderer's SharedMaterial
    // stands for the whole.
    if (!mesh || hit.triangleIndex < 0)
        return renderer->SharedMaterial();

    const auto& subMeshes = mesh->SharedMesh()->subMeshes;
    const auto& materials = renderer->SharedMaterials();
    // The triangle's place in the index list, three indices to a triangle, with the submeshes
    // counted one after another. For submeshes of 30 and 60 indices, triangle 12 starts at 36;
    // less 30 that leaves 6, which lies in slot 1.
    int index = 3 * hit.triangleIndex;
    for (std::size_t slot = 0; slot < subMeshes.size() && !materials.empty(); ++slot) {
        // Where there are fewer materials than submeshes, the last material serves the rest.
        if (index < subMeshes[slot].indexCount)
            return materials[std::min(slot, materials.size() - 1)];
        index -= subMeshes[slot].indexCount;
    }
    return nullptr;
}

Asset<engine::TerrainLayer> RaycastHitExtensions::GetTerrainTexture(const engine::RaycastHit& hit) {
    constexpr float Majority = 0.5f;
    const auto* terrain = dynamic_cast<const engine::TerrainCollider*>(hit.collider.Get());
    if (!terrain || !terrain->Data())
        return nullptr;
    const engine::TerrainData& data = *terrain->Data();
    // Only the position is taken off, so this holds for terrain that is neither turned nor scaled.
    const engine::Vec3 local = hit.point - terrain->GetObject().Position();
    const int x = GWKMath::RoundToInt(local.x / data.CellSize().x),
              z = GWKMath::RoundToInt(local.z / data.CellSize().y);
    // An even blend of two layers gives null, since neither weight is above one half.
    for (int layer = 0; layer < std::ssize(data.Layers()); ++layer)
        if (data.SplatWeight(x, z, layer) > Majority)
            return data.Layers()[layer];
    return nullptr;
}

SurfaceDetector::SurfaceDetector(engine::Engine& engine) : _isValid(engine.GetContent().Exists(ResourcePath, "data")) {
    // Without the data the table stays empty, and GetSurface logs an error at each hit it is asked
    // about and answers UNKNOWN.
    if (_isValid)
        engine::ReadValue(engine.GetContent().Open(ResourcePath, "data"), *this);
}

std::string SurfaceDetector::GetSurface(const engine::RaycastHit& hit) const {
    if (!_isValid)
        engine::log::Error(
            "SurfaceDetector instance not found. Please create it from [Tools->Harrowdene->Gunwright->Settings]");
    if (!_isValid || !hit.collider || hit.collider->IsTrigger())
        return std::string(UNKNOWN);
    if (const auto name = TryGetSurface(RaycastHitExtensions::GetMaterial(hit)))
        return *name;
    if (const auto name = TryGetSurface(RaycastHitExtensions::GetTerrainTexture(hit)))
        return *name;
    const auto* marker = hit.collider->GetObject().Get<CustomSurface>();
    return marker ? marker->SurfaceName() : std::string(UNKNOWN);
}

void SurfaceDetector::Describe(engine::Fields& fields) {
    fields("m_Names", _names);
    ReadSurfaces<engine::Material>(fields, "m_Materials", _surfaces);
    ReadSurfaces<engine::TerrainLayer>(fields, "m_Textures", _surfaces);
}

std::string SurfaceDetector::NameOf(const Asset<void>& asset) const {
    const auto found = _surfaces.find(asset);
    return found == _surfaces.end() ? std::string(UNKNOWN) : found->second;
}

} // namespace Gunwright
