/*
 * Sweeps a few balls inside a piece along its coming move and returns the shift that keeps them
 * out of solid obstacles. Short moves are let through without a search. Otherwise the obstacles
 * near the path are gathered once, and the balls are swept one after another, each starting from
 * the shift that the earlier ones needed.
 */
#include "engine/physics/simulation/SetBack.h"

#include "engine/physics/geometry/Distance.h"
#include "engine/physics/geometry/Surface.h"
#include "engine/physics/simulation/Shape.h"

namespace engine::physics {

namespace {

/// The share of a piece's inner radius that stays out of the ground, however fast it comes.
constexpr float CoreShare = 0.7f;

/// Visits the centres of balls of the inner radius that lie in the middle of a piece and at its far ends.
template <class Visit>
void ForEachCore(const Piece& piece, float radius, Visit visit) {
    visit(CoreOf(piece.world).Center());
    if (const auto* round = std::get_if<Round>(&piece.world); round && round->a != round->b) {
        visit(round->a);
        visit(round->b);
    } else if (const auto* box = std::get_if<Cuboid>(&piece.world)) {
        // Shrinking the box by the radius leaves the places where a ball's centre fits. For half
        // sizes (1, 0.2, 0.2) and radius 0.2 the core is (0.8, 0, 0), `longSides` is 1, and only
        // corners 0 and 1 are visited. A cube has no long side and keeps just its centre.
        const Cuboid core{box->center, box->axes, box->half - radius};
        const int longSides = (core.half.x > radius) | (core.half.y > radius) << 1 | (core.half.z > radius) << 2;
        for (int corner = 0; longSides != 0 && corner < 8; ++corner)
            if ((corner & ~longSides) == 0)
                visit(core.Corner(corner));
    }
}

// `motion` must not be zero, as it is divided by its length; `SetBack` passes only motions longer
// than `safeLength`.
Vec3 SetBackBall(const Round& ball, Vec3 motion, const std::vector<const Piece*>& obstacles) {
    const float length = glm::length(motion);
    std::optional<Impact> first;
    for (const Piece* obstacle : obstacles)
        ForEachPrimitive(obstacle->world, BoundsOf(ball), motion, [&](const Primitive& primitive) {
            // Each hit shortens the sweeps that follow, so the nearest one is left at the end.
            if (const auto impact = Sweep(ball, motion / length, first ? first->distance : length, primitive, 0))
                first = impact;
        });
    // Only the part of the motion that goes into the surface is taken back; sliding along it
    // remains. Falling 2 straight down with the floor at 0.5 gives 2 * (1 - 0.25) = 1.5 upwards.
    return first ? first->normal * -glm::dot(motion, first->normal) * (1 - first->distance / length) : Vec3();
}

} // namespace

Vec3 SetBack(const Piece& piece, const Pose& move, const Broadphase& broadphase) {
    const float radius = CoreOf(piece.world).radius;
    // With an inner radius of 0.5, moves up to 0.25 pass unchecked. A pressed piece gets almost no
    // such allowance, or it could creep deeper in small steps.
    const float safeLength = piece.pressed ? 1e-6f : radius / 2;
    const auto motionOf = [&](Vec3 point) { return move.TransformPoint(point) - point; };
    float longest = 0;
    ForEachCore(piece, radius, [&](Vec3 core) { longest = glm::max(longest, glm::length(motionOf(core))); });
    if (longest <= safeLength)
        return {};

    std::vector<const Piece*> obstacles;
    const auto gather = [&](const Piece& other) {
        if (other.shape->IsSolid() && piece.shape->MayMeet(*other.shape))
            obstacles.push_back(&other);
    };
    broadphase.Search(Grown(piece.bounds, longest), gather, Group::Fixed, Group::Listening);

    Vec3 shift;
    // Adding the shift so far keeps two ends that meet the same floor from being lifted twice.
    ForEachCore(piece, radius, [&](Vec3 core) {
        if (const Vec3 motion = motionOf(core) + shift; glm::length(motion) > safeLength)
            shift += SetBackBall({core, core, radius * CoreShare}, motion, obstacles);
    });
    return shift;
}

} // namespace engine::physics
