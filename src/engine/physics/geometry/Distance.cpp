/*
 * Measures gaps and casts by reducing a round form to its core segment, finding the point of that
 * segment nearest to a primitive, and taking radii off at the end. GapBetween picks the CoreGap
 * for the kind of primitive, and Sweep calls it again after every advance until the gap closes.
 * Cast solves a ray against a box or a triangle in one go and hands everything else to Sweep as a
 * sphere. Against a whole form, it keeps the nearest hit among the primitives that the search
 * yields. Nothing is remembered between calls.
 */
#include "engine/physics/geometry/Distance.h"

#include "engine/physics/geometry/Surface.h"

namespace engine::physics {

namespace {

/// Below this, in metres, two things touch.
constexpr float Tolerance = 2e-4f;
/// A cosine that is 1 but for rounding.
constexpr float Parallel = 0.999999f;

// A sphere has both ends in one place, so a span of zero yields that place instead of a division
// by zero.
Vec3 NearestOnSegment(Vec3 a, Vec3 b, Vec3 point) {
    const float span = SquaredLength(b - a);
    return span > 0 ? Lerp(a, b, glm::dot(point - a, b - a) / span) : a;
}

// A point over or under the face drops straight onto its plane. For any other point the nearest
// place is on an edge, so the nearest of the three edge points wins.
Vec3 NearestOnTriangle(const Triangle& triangle, Vec3 point) {
    if (triangle.Covers(point))
        return point - triangle.normal * glm::dot(point - triangle.a, triangle.normal);
    return std::min({NearestOnSegment(triangle.a, triangle.b, point), NearestOnSegment(triangle.b, triangle.c, point),
                     NearestOnSegment(triangle.c, triangle.a, point)},
                    [&](Vec3 one, Vec3 other) { return SquaredLength(one - point) < SquaredLength(other - point); });
}

/// The gap from a convex thing to a segment. The distance along a segment has one minimum, so halving finds it.
template <class Nearest>
Gap GapToSegment(Vec3 a, Vec3 b, Nearest nearest) {
    // Leaves 1/32768 of the segment, which is about 0.3 mm for one 10 m long.
    constexpr int Halvings = 15;
    const Vec3 along = b - a;
    // Has the sign of the change in distance on the way from a to b: negative while the primitive
    // still comes nearer.
    const auto slope = [&](Vec3 point) { return glm::dot(point - nearest(point), along); };
    if (a != b && slope(a) < 0) {
        // With the slope negative at a and positive at b, the minimum lies between them. If it is
        // not positive at b, then b itself is nearest and there is nothing to halve.
        if (slope(b) > 0)
            for (int halving = 0; halving < Halvings; ++halving) {
                const Vec3 middle = (a + b) * 0.5f;
                (slope(middle) < 0 ? a : b) = middle;
            }
        a = b;
    }
    const Vec3 point = nearest(a);
    const float distance = glm::distance(a, point);
    // A segment that touches has no direction to point in, so up stands in for it. The box and
    // triangle versions replace it when they find a touch.
    return {distance, point, distance > 0 ? (a - point) / distance : axis::Up};
}

// Cores 3 m apart with an `other` radius of 1 give 2 here, and GapBetween then takes off the
// radius of `round`.
Gap CoreGap(const Round& round, const Round& other) {
    Gap gap = GapToSegment(round.a, round.b, [&](Vec3 point) { return NearestOnSegment(other.a, other.b, point); });
    return {gap.distance - other.radius, gap.point + gap.normal * other.radius, gap.normal};
}

/// The shallowest way out of a box for a segment that reaches into it, in the box's space.
Gap WayOut(Vec3 a, Vec3 b, Vec3 half) {
    // The face with the greatest signed distance is the shallowest way out. For a point at x = 0.9
    // in a box with a half size of 1, the face at +x gives -0.1 and the one at -x gives -1.9.
    Gap best{-Infinity};
    for (int side = 0; side < 3; ++side) {
        for (const float sign : {1.0f, -1.0f}) {
            // The whole segment has to come out through this face, so the end that lies deepest
            // beneath it counts.
            const Vec3 deepest = sign * a[side] < sign * b[side] ? a : b;
            if (const float distance = sign * deepest[side] - half[side]; distance > best.distance) {
                best = {distance, glm::clamp(deepest, -half, half)};
                best.point[side] = sign * half[side];
                best.normal[side] = sign;
            }
        }
    }
    return best;
}

Gap CoreGap(const Round& round, const Cuboid& box) {
    const Vec3 a = box.ToLocal(round.a);
    const Vec3 b = box.ToLocal(round.b);
    Gap gap = GapToSegment(a, b, [&](Vec3 point) { return glm::clamp(point, -box.half, box.half); });
    // Clamping leaves a point inside the box where it is, so the gap is zero there and tells
    // neither depth nor direction.
    if (gap.distance < Tolerance)
        gap = WayOut(a, b, box.half);
    return {gap.distance, box.ToWorld(gap.point), box.axes * gap.normal};
}

Gap CoreGap(const Round& round, const Triangle& triangle) {
    Gap gap = GapToSegment(round.a, round.b, [&](Vec3 point) { return NearestOnTriangle(triangle, point); });
    const auto height = [&](Vec3 point) { return glm::dot(point - triangle.a, triangle.normal); };
    // The segment cuts the face, so its lower end gives the depth. Ends at heights 0.3 and -0.2
    // give a distance of -0.2, and the centre at 0.05 still counts as in front.
    if (gap.distance < Tolerance)
        return {glm::min(height(round.a), height(round.b)), gap.point, triangle.normal, height(round.Center()) < 0};
    const float facing = glm::dot(gap.normal, triangle.normal);
    // A direction that differs from the face normal by rounding alone is replaced with the normal
    // itself. At an edge the direction may lean, and below the plane it marks the gap as from
    // behind.
    return {gap.distance, gap.point, facing > Parallel ? triangle.normal : gap.normal, facing < 0};
}

// The ray is inside the box from the last face plane it enters to the first one it leaves. With a
// half size of 1, a ray from x = -3 along +x enters at 2 and leaves at 4.
std::optional<Impact> CastRay(const Ray& ray, float maxDistance, const Cuboid& box) {
    const Vec3 origin = box.ToLocal(ray.origin);
    // A vector times a matrix uses the transpose, which turns the direction into the box's space.
    const Vec3 direction = ray.direction * box.axes;
    Impact entry{-Infinity};
    float exit = maxDistance;
    for (int side = 0; side < 3; ++side) {
        // A ray parallel to two faces never crosses their planes. It misses if it runs outside
        // them, and else they set no limit.
        if (direction[side] == 0) {
            if (glm::abs(origin[side]) > box.half[side] + Tolerance)
                return std::nullopt;
            continue;
        }
        const float sign = glm::sign(direction[side]);
        exit = glm::min(exit, (sign * box.half[side] - origin[side]) / direction[side]);
        if (const float distance = (-sign * box.half[side] - origin[side]) / direction[side]; distance > entry.distance)
            entry = {distance, ray.At(distance), box.axes[side] * -sign};
    }
    // A negative entry means that the ray starts inside the box or has it behind, and neither is a
    // hit.
    return entry.distance >= 0 && entry.distance <= exit ? std::optional(entry) : std::nullopt;
}

std::optional<Impact> CastRay(const Ray& ray, float maxDistance, const Triangle& triangle) {
    const float closing = -glm::dot(ray.direction, triangle.normal);
    const float height = glm::dot(ray.origin - triangle.a, triangle.normal);
    // Height is compared before dividing by closing, which may be zero. From a height of 2 with a
    // closing of 0.5 the plane is 4 m away, so a limit of 3 fails as 2 > 1.5.
    if (closing <= 0 || height < 0 || height > maxDistance * closing)
        return std::nullopt;
    const float distance = height / closing;
    if (!triangle.Covers(ray.At(distance)))
        return std::nullopt;
    return Impact{distance, ray.At(distance), triangle.normal, triangle.index};
}

std::optional<Impact> CastAny(const Ray& ray, float radius, float maxDistance, const Primitive& primitive) {
    if (radius == 0) {
        if (const auto* box = std::get_if<Cuboid>(&primitive))
            return CastRay(ray, maxDistance, *box);
        if (const auto* triangle = std::get_if<Triangle>(&primitive))
            return CastRay(ray, maxDistance, *triangle);
    }
    // A ray against a round form comes here too, as a sphere without a radius.
    const Round sphere{ray.origin, ray.origin, radius};
    if (GapBetween(sphere, primitive).distance < -Tolerance)
        return std::nullopt;
    return Sweep(sphere, ray.direction, maxDistance, primitive, 0);
}

} // namespace

Gap GapBetween(const Round& round, const Primitive& primitive) {
    Gap gap = std::visit([&](const auto& kind) { return CoreGap(round, kind); }, primitive);
    gap.distance -= round.radius;
    return gap;
}

std::optional<Impact> Sweep(const Round& round, Vec3 direction, float maxDistance, const Primitive& primitive,
                            float clearance) {
    constexpr int MostAdvances = 24;
    constexpr float Grazing = 1e-3f;
    const auto* triangle = std::get_if<Triangle>(&primitive);
    float travelled = 0;
    // Nothing convex reaches past the plane at its nearest point, so advancing to that plane never overshoots.
    for (int advance = 0; travelled <= maxDistance; ++advance) {
        const Gap gap = GapBetween(round.Moved(direction * travelled), primitive);
        // Metres by which the gap shrinks for each metre of travel. A gap of 1 with a closing of
        // 0.5 allows an advance of 2.
        const float closing = -glm::dot(direction, gap.normal);
        // Ends without a hit when the form moves away or almost along the surface, which also
        // keeps the division below from blowing up.
        if (closing < Grazing)
            break;
        // After the last permitted advance the form counts as having arrived, even if a small gap
        // is left.
        if (gap.distance - clearance < Tolerance || advance == MostAdvances) {
            if (gap.fromBehind)
                break;
            return Impact{travelled, gap.point, gap.normal, triangle ? triangle->index : -1};
        }
        travelled += (gap.distance - clearance) / closing;
    }
    return std::nullopt;
}

std::optional<Impact> Cast(const Ray& ray, float radius, float maxDistance, const Primitive& primitive) {
    std::optional<Impact> impact = CastAny(ray, radius, maxDistance, primitive);
    if (impact && impact->normal.y > Parallel)
        impact->normal = axis::Up;
    return impact;
}

std::optional<Impact> Cast(const Ray& ray, float radius, float maxDistance, const Form& form) {
    std::optional<Impact> first;
    const Bounds start = Grown({ray.origin, ray.origin}, radius + Tolerance);
    ForEachPrimitive(form, start, ray.direction * maxDistance, [&](const Primitive& primitive) {
        // Every hit shortens the range for the primitives that follow, so a later one cannot
        // replace it from farther away.
        if (const auto impact = Cast(ray, radius, first ? first->distance : maxDistance, primitive))
            first = impact;
    });
    return first;
}

} // namespace engine::physics
