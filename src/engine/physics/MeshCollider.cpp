/*
 * Gives mesh and terrain colliders their shapes. A mesh can come from a model field, from the
 * setter or, failing both, from a renderer found on waking; building then wraps its surface in a
 * shell, either as bare triangles or as their hull. The shells hold plain pointers, so each
 * surface must outlive the shape that uses it.
 */
#include "engine/physics/MeshCollider.h"

#include "engine/physics/simulation/World.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Terrain.h"
#include "engine/scene/Fields.h"

namespace engine {

using namespace physics;

void MeshCollider::SetConvex(bool convex) {
    if (std::exchange(_convex, convex) != convex)
        Reshape();
}

void MeshCollider::SetSharedMesh(Asset<Mesh> mesh) {
    Reshape();
    _mesh = std::move(mesh);
    _ownSurface = _mesh ? std::make_shared<Surface>(*_mesh) : nullptr;
}

void MeshCollider::Describe(Fields& fields) {
    Collider::Describe(fields);
    Asset<Model> model;
    fields("model", model);
    fields("convex", _convex);
    if (model)
        _mesh = model->SharedMesh();
}

void MeshCollider::Awake() {
    Collider::Awake();
    if (const auto* renderer = GetObject().GetInParents<MeshRenderer>(); renderer && !_mesh)
        _mesh = renderer->SharedMesh();
}

void MeshCollider::Build(Shape& shape) const {
    if (!_mesh)
        return;
    Surface& surface = _ownSurface ? *_ownSurface : shape.GetWorld().SurfaceOf(_mesh);
    if (surface.TriangleCount() == 0)
        return;
    // A trigger becomes the hull as well, even with the convex flag off; only a solid collider
    // outside a dynamic body keeps its own triangles.
    if (_convex || IsTrigger() || shape.IsDynamic())
        shape.Add(Shell{&surface.Hull(), Shell::Kind::Hull});
    else
        shape.Add(Shell{&surface, Shell::Kind::Concave});
}

void TerrainCollider::Describe(Fields& fields) {
    Collider::Describe(fields);
    fields("data", _data);
}

void TerrainCollider::Awake() {
    Collider::Awake();
    if (!_data)
        _data = GetObject().Require<Terrain>().Data();
}

void TerrainCollider::Build(Shape& shape) const {
    if (_data)
        shape.Add(Shell{&shape.GetWorld().SurfaceOf(_data), Shell::Kind::Terrain});
}

} // namespace engine
