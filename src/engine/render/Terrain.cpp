/*
 * Places shared terrain data in the world by its object's position alone, added to heights and
 * subtracted from points, and hands the surface to the draw list chunk by chunk.
 */
#include "engine/render/Terrain.h"

#include "engine/render/draw/DrawList.h"
#include "engine/scene/Fields.h"

namespace engine {

float Terrain::HeightAt(Vec3 worldPoint) const {
    const Vec3 origin = GetObject().Position();
    return origin.y + _data->HeightAt(worldPoint.x - origin.x, worldPoint.z - origin.z);
}

Bounds Terrain::WorldBounds() const {
    return _data->LocalBounds().Transformed({GetObject().Position()});
}

void Terrain::Submit(DrawList& list) const {
    const Pose pose{GetObject().Position()};
    // The `false` keeps the ground out of the shadow casters, so a chunk is added only when in
    // view.
    for (const Asset<Mesh>& chunk : _data->Chunks())
        if (const Sighting sighting = list.Sight(chunk->bounds, pose, false))
            list.AddMesh(chunk, pose.Matrix(), sighting, this);
}

void Terrain::Describe(Fields& fields) {
    fields.Required("data", _data);
}

} // namespace engine
