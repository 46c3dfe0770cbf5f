/*
 * Moves a character capsule by sweeping it against the primitives around it. LeaveOverlaps shifts
 * the stored capsule itself, while Move leaves it in place and adds up an offset in an Outcome,
 * which FirstHit applies before each sweep. A move rises if it points up, goes sideways, and
 * otherwise descends. A grounded move that is blocked at its side is tried again from step height
 * in a second Outcome, so the worse of the two can simply be dropped.
 */
#include "engine/physics/simulation/CapsuleWalk.h"

#include "engine/physics/simulation/DepthUnder.h"
#include "engine/physics/simulation/World.h"

namespace engine::physics {

namespace {

/// The gap that the capsule keeps to everything. What would leave half of it, as a seam in a wall, is passed by.
constexpr float Skin = 0.01f;
/// A loose body may lean this far into the capsule without shoving it.
constexpr float Give = 0.05f;
// A rest shorter than this ends a slide, which also keeps a zero vector from being normalized.
constexpr float ShortestMove = 1e-5f;
constexpr int MostSlides = 4;

} // namespace

// The shape needs at least one piece, and the first must hold a Round, or std::get throws.
CapsuleWalk::CapsuleWalk(Shape& shape, const Stance& stance)
    : _shape(shape), _stance(stance), _capsule(std::get<Round>(shape.CurrentPieces().front().world)) {}

// Each push takes effect at once, so the next gap is measured from the shifted capsule. The passes
// end early when one of them changes nothing.
Vec3 CapsuleWalk::LeaveOverlaps() {
    constexpr int Passes = 4;
    Vec3 shift;
    for (int pass = 1; pass <= Passes; ++pass) {
        GatherObstacles(Grown(BoundsOf(_capsule), Skin));
        const Vec3 before = shift;
        for (const Obstacle& obstacle : _obstacles) {
            // The scenery has the last word, so that nothing squeezes the capsule into it.
            if (pass == Passes && obstacle.shape->GetBody())
                continue;
            const Gap gap = GapBetween(_capsule, obstacle.primitive);
            const float wanted = obstacle.shape->IsDynamic() ? -Give : Skin;
            // Scenery pushes only at a gap of 0.0025 or less, and then out to 0.01. A dynamic body
            // pushes from an overlap of 0.0575, back to 0.05. The margin between the two keeps a
            // capsule at its proper gap from being nudged again and again.
            if (gap.fromBehind || gap.distance > wanted - Skin * 0.75f)
                continue;
            const Vec3 push = gap.normal * (wanted - gap.distance);
            _capsule = _capsule.Moved(push);
            shift += push;
        }
        if (shift == before)
            break;
    }
    return shift + RiseAboveTerrain();
}

// A terrain has no inside to be pushed out of.
Vec3 CapsuleWalk::RiseAboveTerrain() {
    const Bounds bounds = BoundsOf(_capsule);
    float depth = 0;
    const auto measure = [&](const Piece& piece) {
        if (piece.shape->IsSolid() && _shape.MayMeet(*piece.shape))
            depth = glm::max(depth, DepthUnder(bounds, piece));
    };
    // The leaf of a terrain reaches well below its surface, so this finds it even from underneath.
    _shape.GetWorld().GetBroadphase().Search(bounds, measure, Group::Fixed, Group::Fixed);
    const Vec3 rise = axis::Up * (depth > 0 ? depth + Skin : 0);
    _capsule = _capsule.Moved(rise);
    return rise;
}

CapsuleWalk::Outcome CapsuleWalk::Move(Vec3 motion) {
    const Vec3 sideways = Horizontal(motion);
    const float fall = glm::max(-motion.y, 0.0f);
    // The sweeps of this move see only what is gathered here, so the region must have room for the
    // slides and for the step up and down.
    GatherObstacles(Grown(BoundsOf(_capsule), 2 * glm::length(motion) + _stance.stepOffset + _capsule.radius));

    Outcome plain;
    if (motion.y > 0)
        Rise(plain, motion.y);
    Advance(plain, sideways);
    // Height gained on a slope is added to the way down: after a climb of 0.2, a fall of 0.1
    // sweeps 0.3.
    if (motion.y <= 0)
        Descend(plain, fall + glm::max(plain.offset.y, 0.0f), _stance.grounded);

    // Only a blocked move tries from higher up, or the capsule would catch on every door frame.
    if (plain.flags.sides && _stance.grounded && motion.y <= 0) {
        const auto headway = [&](const Outcome& outcome) { return glm::dot(outcome.offset, Normalized(sideways)); };
        if (auto stepped = StepUp(sideways, fall); stepped && headway(*stepped) > headway(plain) + Skin / 10)
            return std::move(*stepped);
    }
    return plain;
}

void CapsuleWalk::GatherObstacles(const Bounds& region) {
    _obstacles.clear();
    _shape.GetWorld().GetBroadphase().Search(region, [&](const Piece& piece) {
        // The search goes by the roomier leaves, so the piece's own bounds are tested again.
        if (piece.shape->IsSolid() && piece.bounds.Overlaps(region) && _shape.MayMeet(*piece.shape))
            ForEachPrimitive(piece.world, region, {}, [&](const Primitive& primitive) {
                _obstacles.push_back({primitive, piece.shape});
            });
    });
}

std::optional<CapsuleWalk::Hit> CapsuleWalk::FirstHit(Vec3 offset, Vec3 direction, float distance) const {
    const Round capsule = _capsule.Moved(offset);
    std::optional<Hit> first;
    for (const auto& [primitive, shape] : _obstacles) {
        // An impact counts only if a sweep with half the skin meets the same primitive. That one
        // goes a radius further, because with a thinner skin the same surface is met later.
        const auto impact = Sweep(capsule, direction, distance, primitive, Skin);
        if (impact && (!first || impact->distance < first->distance) &&
            Sweep(capsule, direction, distance + capsule.radius, primitive, Skin / 2))
            first = Hit{*impact, shape};
    }
    return first;
}

// On an edge the normal says nothing about the ground, so the ground just behind the edge is looked at.
bool CapsuleWalk::Supports(const Hit& hit) const {
    constexpr float LeastUpward = 0.05f;
    constexpr float Inset = 0.02f;
    constexpr float Reach = 0.1f;
    if (IsWalkable(hit.normal))
        return true;
    if (hit.normal.y < LeastUpward)
        return false;
    // The ray starts 0.1 above a point 0.02 behind the edge and is 0.14 long, so it finds ground
    // down to 0.04 below the hit. Only the shape that was hit may answer.
    const Ray probe{hit.point - Normalized(Horizontal(hit.normal)) * Inset + axis::Up * Reach, axis::Down};
    return std::ranges::any_of(_obstacles, [&](const Obstacle& obstacle) {
        const auto ground =
            obstacle.shape == hit.shape ? Cast(probe, 0, Reach + Inset * 2, obstacle.primitive) : std::nullopt;
        return ground && IsWalkable(ground->normal);
    });
}

float CapsuleWalk::FootHeight(const Outcome& outcome) const {
    return glm::min(_capsule.a.y, _capsule.b.y) - _capsule.radius + outcome.offset.y;
}

void CapsuleWalk::Touch(Outcome& outcome, const Hit& hit, Vec3 direction) const {
    outcome.offset += direction * hit.distance;
    outcome.contacts.push_back({hit.shape->GetCollider(), hit.point, hit.normal, direction});
}

void CapsuleWalk::Rise(Outcome& outcome, float height) const {
    Vec3 motion = axis::Up * height;
    for (int slide = 0; slide < MostSlides && motion.y > ShortestMove; ++slide) {
        const Vec3 direction = glm::normalize(motion);
        const auto hit = FirstHit(outcome.offset, direction, glm::length(motion));
        if (!hit) {
            outcome.offset += motion;
            return;
        }
        Touch(outcome, *hit, direction);
        // A ceiling that would be walkable upside down ends the rise. A steeper one turns the rest
        // of the motion along its face.
        if (IsWalkable(-hit->normal)) {
            outcome.flags.above = true;
            return;
        }
        outcome.flags.sides = true;
        motion -= direction * hit->distance;
        motion -= hit->normal * glm::dot(motion, hit->normal);
    }
}

void CapsuleWalk::Advance(Outcome& outcome, Vec3 motion) const {
    const Vec3 intended = motion;
    std::optional<Vec3> lastWall;
    for (int slide = 0; slide < MostSlides + 2 && glm::length(motion) > ShortestMove; ++slide) {
        const Vec3 direction = glm::normalize(motion);
        const auto hit = FirstHit(outcome.offset, direction, glm::length(motion));
        if (!hit) {
            outcome.offset += motion;
            return;
        }
        Touch(outcome, *hit, direction);
        motion = Horizontal(motion - direction * hit->distance);
        if (IsWalkable(hit->normal)) {
            // Gives the motion the height that keeps it in the plane of the slope, without
            // shortening its horizontal part. With a normal of (-0.6, 0.8, 0), a rest of (1, 0, 0)
            // climbs 0.75.
            motion.y = -glm::dot(motion, hit->normal) / hit->normal.y;
            continue;
        }
        // Anything steeper counts as upright, so that pushing against it never climbs it.
        outcome.flags.sides = true;
        const Vec3 wall = Normalized(Horizontal(hit->normal));
        motion -= wall * glm::min(glm::dot(motion, wall), 0.0f);
        // Sliding off this wall leads back into the last one, so the capsule is in a corner and
        // stops instead of trembling between them.
        const bool cornered = lastWall && glm::dot(motion, *lastWall) < -ShortestMove;
        if (cornered || glm::dot(motion, intended) <= 0)
            return;
        lastWall = wall;
    }
}

void CapsuleWalk::Descend(Outcome& outcome, float depth, bool keepToGround) const {
    const auto stand = [&](const Hit& hit) {
        outcome.flags.below = true;
        // On an edge the round bottom hangs below the point that carries it, and StepUp needs that
        // difference. Touch must have moved the offset first, since FootHeight reads it.
        outcome.supportHeight = glm::max(hit.point.y - FootHeight(outcome), 0.0f);
    };
    if (keepToGround) {
        // Looks a step further than the fall, so that a grounded capsule follows stairs and slopes
        // down instead of leaving them.
        const auto ground = FirstHit(outcome.offset, axis::Down, depth + _stance.stepOffset);
        if (ground && Supports(*ground)) {
            Touch(outcome, *ground, axis::Down);
            return stand(*ground);
        }
    }
    Vec3 motion = axis::Down * depth;
    std::optional<Vec3> lastSlope;
    // Needs no limit of its own: by the fourth slide there is a last slope, so the capsule counts
    // as wedged and stands.
    for (int slide = 1; motion.y < -ShortestMove; ++slide) {
        const Vec3 direction = glm::normalize(motion);
        const auto hit = FirstHit(outcome.offset, direction, glm::length(motion));
        if (!hit) {
            outcome.offset += motion;
            return;
        }
        Touch(outcome, *hit, direction);
        const Vec3 rest = motion - direction * hit->distance;
        motion = rest - hit->normal * glm::dot(rest, hit->normal);
        if (lastSlope && glm::dot(motion, *lastSlope) < 0) {
            const Vec3 crease = Normalized(glm::cross(*lastSlope, hit->normal));
            // Two faces that push towards each other leave only the line where they meet. The
            // horizontal length of that unit vector is the cosine of its slope: a crease of (0.8,
            // -0.6, 0) holds the capsule if leastUpward is 0.7, and the zero motion then counts as
            // wedged.
            motion = IsWalkable({0, glm::length(Horizontal(crease)), 0}) ? Vec3() : crease * glm::dot(rest, crease);
        }
        // Wedged between steep faces it stands too, or it could never jump out.
        const bool wedged = lastSlope && (motion.y >= 0 || slide == MostSlides);
        if (wedged || Supports(*hit))
            return stand(*hit);
        outcome.flags.sides = true;
        lastSlope = hit->normal;
    }
}

std::optional<CapsuleWalk::Outcome> CapsuleWalk::StepUp(Vec3 motion, float fall) const {
    Outcome stepped;
    // Measured from the point that carries the capsule, not from its lowest point, so standing on
    // an edge does not make steps lower.
    const float highest = FootHeight(stepped) + _stance.supportHeight + _stance.stepOffset;
    const float lift = _stance.supportHeight + _stance.stepOffset;
    const auto ceiling = FirstHit({}, axis::Up, lift);
    stepped.offset.y = ceiling ? ceiling->distance : lift;
    Advance(stepped, motion);

    const auto ground = FirstHit(stepped.offset, axis::Down, stepped.offset.y + fall + _stance.stepOffset);
    // Refuses ground that is missing, too steep or higher than a step, which the capsule could
    // otherwise reach by climbing during the advance.
    if (!ground || ground->point.y > highest || !Supports(*ground))
        return std::nullopt;
    // Repeats the sweep just checked, with the same length, so it lands on that same ground.
    Descend(stepped, stepped.offset.y + fall, true);
    return stepped;
}

} // namespace engine::physics
