/*
 * Tells how far the bottom of a box lies under a terrain, by a ray cast down towards the box's
 * centre.
 */
#include "engine/physics/simulation/DepthUnder.h"

#include "engine/physics/geometry/Distance.h"
#include "engine/physics/geometry/Surface.h"
#include "engine/physics/simulation/Shape.h"

namespace engine::physics {

float DepthUnder(const Bounds& bounds, const Piece& ground) {
    const auto* shell = std::get_if<Shell>(&ground.world);
    if (!shell || shell->kind != Shell::Kind::Terrain)
        return 0;
    const Vec3 center = bounds.Center();
    const Vec3 above = WithY(center, ground.bounds.max.y + 1);
    // The ray ends at the centre, so a surface below that gives 0.
    const auto impact =
        above.y > center.y ? Cast({above, axis::Down}, 0, above.y - center.y, ground.world) : std::nullopt;
    return impact ? impact->point.y - bounds.min.y : 0;
}

} // namespace engine::physics
