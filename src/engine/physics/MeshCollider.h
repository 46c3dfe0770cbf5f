#pragma once

#include "engine/physics/Collider.h"
#include "engine/scene/Content.h"

namespace engine {

class TerrainData;
struct Mesh;

namespace physics {
class Surface;
}

/// The triangles of a model, by default that of the nearest `MeshRenderer` at or above it, or their convex hull.
/// Triangles are solid from the front only. In a dynamic body it always acts as the hull.
class MeshCollider final : public Collider {
public:
    bool IsConvex() const { return _convex; }
    void SetConvex(bool convex);

    const Asset<Mesh>& SharedMesh() const { return _mesh; }
    /// Takes the triangles as they are now, so call it again after changing the mesh. Null leaves no shape.
    void SetSharedMesh(Asset<Mesh> mesh);

    void Describe(Fields& fields) override;

private:
    void Awake() override;
    void Build(physics::Shape& shape) const override;

    Asset<Mesh> _mesh;
    /// Only for a mesh given at run time; those of models are shared.
    std::shared_ptr<physics::Surface> _ownSurface;
    bool _convex = false;
};

/// The ground of terrain data, by default that of the `Terrain` beside it.
class TerrainCollider final : public Collider {
public:
    const Asset<TerrainData>& Data() const { return _data; }

    void Describe(Fields& fields) override;

private:
    void Awake() override;
    void Build(physics::Shape& shape) const override;

    Asset<TerrainData> _data;
};

} // namespace engine
