/*
 * Ties a scene's surface settings to the Navigation service, which holds the mesh and does the
 * building. Calls on a surface that isn't the attached one have no effect.
 */
#include "engine/navigation/NavSurface.h"

#include "engine/navigation/NavMesh.h"
#include "engine/navigation/Navigation.h"
#include "engine/scene/Fields.h"

namespace engine {

void NavSurface::RebuildAsync(const Bounds& bounds, LayerMask layers) {
    if (Navigation& navigation = GetEngine().Get<Navigation>(); navigation._surface == this)
        navigation.Rebuild(bounds, layers);
}

void NavSurface::FinishRebuild() {
    if (IsRebuilding())
        GetEngine().Get<Navigation>().FinishRebuild();
}

bool NavSurface::IsRebuilding() const {
    const Navigation& navigation = GetEngine().Get<Navigation>();
    return navigation._surface == this && navigation.IsRebuilding();
}

void NavSurface::Describe(Fields& fields) {
    Vec3 center, size;
    fields("center", center);
    fields.Required("size", size);
    fields.Required("layers", _layers);
    // At 16 m a tile, 960 m is 60 tiles, or 61 when the box is not aligned; 61 times 61 is 3721,
    // within the mesh's capacity of 4096.
    if (glm::max(size.x, size.z) > NavMesh::LargestSide)
        fields.Fail("the surface is too large");
    _area = Bounds::Around(center, size);
}

void NavSurface::OnEnable() {
    GetEngine().Get<Navigation>().Attach(*this);
}

void NavSurface::OnDisable() {
    GetEngine().Get<Navigation>().Detach(*this);
}

} // namespace engine
