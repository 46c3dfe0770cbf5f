/*
 * Finds the contacts between two forms and tells whether two forms overlap. Pairs are first put in
 * order of rank, so each combination is written once. Round forms mostly use exact gaps, two boxes
 * use Bullet's box detector, and other convex pairs use its general search for nearest points;
 * boxes and hulls against triangles try their corners first. A contact has its point on the second
 * form, its normal pointing towards the first and a negative distance when they penetrate. New
 * contacts are appended, so what the caller's list already holds stays.
 */
#include "engine/physics/geometry/Contacts.h"

#include "engine/physics/geometry/Distance.h"
#include "engine/physics/geometry/Surface.h"

#include <BulletCollision/CollisionDispatch/btBoxBoxDetector.h>
#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/CollisionShapes/btCapsuleShape.h>
#include <BulletCollision/CollisionShapes/btConvexPointCloudShape.h>
#include <BulletCollision/CollisionShapes/btTriangleShape.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpaPenetrationDepthSolver.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkPairDetector.h>
#include <BulletCollision/NarrowPhaseCollision/btVoronoiSimplexSolver.h>

#include <span>

namespace engine::physics {

namespace {

/// The rounding of boxes and hulls, which spares resting contacts the search for a penetration depth.
constexpr float Margin = 0.01f;

using Detector = btDiscreteCollisionDetectorInterface;

/// Takes the contacts that one of Bullet's detectors finds.
struct Collector final : Detector::Result {
    explicit Collector(std::vector<Contact>& contacts) : contacts(contacts) {}

    void setShapeIdentifiersA(int, int) override {}
    void setShapeIdentifiersB(int, int) override {}
    // Bullet reports the point on the second shape and the normal from the second towards the
    // first, which is the convention kept here. Shapes slightly apart still count, up to
    // `ContactRange`.
    void addContactPoint(const btVector3& normal, const btVector3& point, btScalar distance) override {
        if (distance < ContactRange)
            contacts.push_back({FromBullet(point), FromBullet(normal), distance});
    }

    std::vector<Contact>& contacts;
};

/// A Bullet shape with its place.
template <class Shape>
struct Placed {
    Shape shape;
    btTransform transform;
};

Placed<btBoxShape> AsBullet(const Cuboid& box) {
    const glm::mat3& m = box.axes;
    // The engine's matrices are indexed by column, while this constructor takes rows, so each
    // group of three picks one component from all three axes.
    const btMatrix3x3 basis(m[0].x, m[1].x, m[2].x, m[0].y, m[1].y, m[2].y, m[0].z, m[1].z, m[2].z);
    return {btBoxShape(ToBullet(box.half)), btTransform(basis, ToBullet(box.center))};
}

Placed<btCapsuleShape> AsBullet(const Round& round) {
    // Bullet's capsule stands along y and its height is the distance between the end centres. A
    // ball has equal ends and so no direction to turn to.
    const Quat turn = round.a == round.b ? Quat() : FromToRotation(axis::Up, round.b - round.a);
    return {btCapsuleShape(round.radius, glm::distance(round.a, round.b)), ToBullet(round.Center(), turn)};
}

Placed<btConvexPointCloudShape> AsBullet(const Shell& hull) {
    const std::vector<btVector3>& points = hull.surface->Points();
    // Bullet keeps the pointer and does not copy the points, so the surface must outlive this
    // shape. The cast only satisfies the constructor's signature; the final `false` skips working
    // out a bounding box.
    return {btConvexPointCloudShape(const_cast<btVector3*>(points.data()), static_cast<int>(points.size()),
                                    ToBullet(hull.pose.scale), false),
            ToBullet(hull.pose.position, hull.pose.rotation)};
}

Placed<btTriangleShape> AsBullet(const Triangle& triangle) {
    return {btTriangleShape(ToBullet(triangle.a), ToBullet(triangle.b), ToBullet(triangle.c)),
            btTransform::getIdentity()};
}

void Detect(Detector& detector, const btTransform& first, const btTransform& second, std::vector<Contact>& contacts) {
    Detector::ClosestPointInput input;
    input.m_transformA = first;
    input.m_transformB = second;
    Collector collector(contacts);
    detector.getClosestPoints(input, collector, nullptr);
}

void BetweenBoxes(const Cuboid& first, const Cuboid& second, std::vector<Contact>& contacts) {
    const auto a = AsBullet(first);
    const auto b = AsBullet(second);
    btBoxBoxDetector detector(&a.shape, &b.shape);
    Detect(detector, a.transform, b.transform, contacts);
}

template <class First, class Second>
void BetweenConvex(const First& first, const Second& second, std::vector<Contact>& contacts) {
    auto a = AsBullet(first);
    auto b = AsBullet(second);
    a.shape.setMargin(Margin);
    // A triangle gets no rounding, so its face stays exactly where the mesh has it. Bullet fits a
    // box's margin inside its size but adds a hull's outside its points, which is why the corner
    // tests use a rounding of 0 for boxes and `Margin` for hulls.
    b.shape.setMargin(std::is_same_v<Second, Triangle> ? 0 : Margin);
    btVoronoiSimplexSolver simplex;
    btGjkEpaPenetrationDepthSolver depth;
    btGjkPairDetector detector(&a.shape, &b.shape, &simplex, &depth);
    Detect(detector, a.transform, b.transform, contacts);
}

/// The part of a box that is near some bounds. The search for nearest points loses its precision on a huge one.
Cuboid PartNear(const Cuboid& box, const Bounds& bounds) {
    // Starts from the point of the box nearest the middle of the bounds and keeps a block around
    // it. For a floor reaching 500 each way and a hull of size 1 at x = 100, the reach is about
    // 2.73, so x from 97.27 to 102.73 remains. The cut faces lie farther off than the hull's own
    // extent, so they do not become the nearest ones.
    const Vec3 center = glm::clamp(box.ToLocal(bounds.Center()), -box.half, box.half);
    const float reach = glm::length(bounds.Size()) + 1;
    const Bounds part{glm::max(center - reach, -box.half), glm::min(center + reach, box.half)};
    return {box.ToWorld(part.Center()), box.axes, part.Size() * 0.5f};
}

void AgainstPrimitive(const Round& round, const Primitive& primitive, std::vector<Contact>& contacts) {
    const auto add = [&](const Round& part) {
        const Gap gap = GapBetween(part, primitive);
        // A triangle touched from its back gives no contact, as surfaces are solid from the front
        // only.
        const bool touches = gap.distance < ContactRange && !gap.fromBehind;
        if (touches)
            contacts.push_back({gap.point, gap.normal, gap.distance});
        return touches;
    };
    // A capsule that lies on its side needs both ends to rest.
    if (add(round) && round.a != round.b)
        for (const Vec3& end : {round.a, round.b})
            add({end, end, round.radius});
}

/// Corners give a face all its support at once, where Bullet's detector finds one point a step.
template <class Convex>
void AgainstTriangles(const Convex& convex, std::span<const Vec3> corners, float rounding, const Shell& shell,
                      std::vector<Contact>& contacts) {
    // An edge only counts for a face that looks roughly its way; others are seams inside the surface.
    constexpr float LeastFacing = 0.5f;
    const Vec3 middle = CoreOf(convex).Center();
    shell.surface->Search(shell.pose, Grown(BoundsOf(convex), ContactRange), {}, [&](const Triangle& triangle) {
        // Once the middle of the form has passed behind the triangle's plane, that triangle no
        // longer pushes it.
        if (glm::dot(middle - triangle.a, triangle.normal) < 0)
            return;
        bool reachesPlane = false;
        std::vector<Contact> found;
        for (const Vec3& corner : corners) {
            // Height of the corner above the plane, before rounding. A hull corner at 0.005 has a
            // distance of 0.005 - 0.01 = -0.005 and so already penetrates.
            const float height = glm::dot(corner - triangle.a, triangle.normal);
            if (height - rounding >= ContactRange)
                continue;
            reachesPlane = true;
            if (triangle.Covers(corner))
                found.push_back({corner - triangle.normal * height, triangle.normal, height - rounding});
        }
        // A corner may reach the plane without lying over the triangle, as when a large face rests
        // on a small triangle or an edge crosses it; only then is the general search needed. If no
        // corner comes near the plane, neither does the rest of a convex form.
        if (reachesPlane && found.empty())
            BetweenConvex(convex, triangle, found);
        for (const Contact& contact : found)
            if (glm::dot(contact.normal, triangle.normal) > LeastFacing)
                contacts.push_back(contact);
    });
}

bool IsHull(const Form& form) {
    const auto* shell = std::get_if<Shell>(&form);
    return shell && shell->kind == Shell::Kind::Hull;
}

/// Round, box, hull, concave.
std::size_t Rank(const Form& form) {
    // The index in the variant gives 0, 1 and 2; a shell that is not a hull, terrain included,
    // moves up to 3.
    return form.index() + (std::holds_alternative<Shell>(form) && !IsHull(form));
}

void FromRound(const Round& round, const Form& second, std::vector<Contact>& contacts) {
    if (IsHull(second))
        return BetweenConvex(round, std::get<Shell>(second), contacts);
    ForEachPrimitive(second, Grown(BoundsOf(round), ContactRange), {},
                     [&](const Primitive& primitive) { AgainstPrimitive(round, primitive, contacts); });
}

void FromBox(const Cuboid& box, const Form& second, std::vector<Contact>& contacts) {
    if (const auto* other = std::get_if<Cuboid>(&second))
        return BetweenBoxes(box, *other, contacts);
    // Only this pairing trims the box, as the other two do not run the general search on the whole
    // of it unless a triangle calls for it.
    if (IsHull(second))
        return BetweenConvex(PartNear(box, BoundsOf(second)), std::get<Shell>(second), contacts);
    std::array<Vec3, 8> corners;
    for (int index = 0; index < 8; ++index)
        corners[index] = box.Corner(index);
    AgainstTriangles(box, corners, 0, std::get<Shell>(second), contacts);
}

void FromHull(const Shell& hull, const Shell& second, std::vector<Contact>& contacts) {
    if (second.kind == Shell::Kind::Hull)
        return BetweenConvex(hull, second, contacts);
    std::vector<Vec3> corners;
    // The points are stored in the surface's own space, so the pose has to bring in scale,
    // rotation and position.
    for (const btVector3& point : hull.surface->Points())
        corners.push_back(hull.pose.TransformPoint(FromBullet(point)));
    AgainstTriangles(hull, corners, Margin, second, contacts);
}

/// From either side, unlike contacts.
template <class Convex>
bool CutsTriangles(const Convex& convex, const Shell& shell) {
    bool cuts = false;
    std::vector<Contact> contacts;
    shell.surface->Search(shell.pose, BoundsOf(convex), {}, [&](const Triangle& triangle) {
        // The search goes on after a hit, so the flag makes the remaining triangles cost nothing.
        if (cuts)
            return;
        if constexpr (std::is_same_v<Convex, Round>) {
            cuts = GapBetween(convex, triangle).distance < 0;
        } else {
            BetweenConvex(convex, triangle, contacts);
            // The list is not cleared between triangles, but an older last entry cannot mislead:
            // had its distance been negative, the flag would already be set.
            cuts = !contacts.empty() && contacts.back().distance < 0;
        }
    });
    return cuts;
}

} // namespace

// Two concave shells match none of the branches and yield no contacts.
void FindContacts(const Form& first, const Form& second, std::vector<Contact>& contacts) {
    if (Rank(first) > Rank(second)) {
        const std::size_t known = contacts.size();
        FindContacts(second, first, contacts);
        // Only the entries added by the swapped call are mirrored. A point at the origin with an
        // upward normal and distance -0.02 moves to y = -0.02, onto the other form, and its normal
        // turns down.
        for (Contact& contact : std::span(contacts).subspan(known))
            contact = {contact.point + contact.normal * contact.distance, -contact.normal, contact.distance};
    } else if (const auto* round = std::get_if<Round>(&first)) {
        FromRound(*round, second, contacts);
    } else if (const auto* box = std::get_if<Cuboid>(&first)) {
        FromBox(*box, second, contacts);
    } else if (IsHull(first)) {
        FromHull(std::get<Shell>(first), std::get<Shell>(second), contacts);
    }
}

bool Overlap(const Form& first, const Form& second) {
    if (Rank(first) > Rank(second))
        return Overlap(second, first);
    // Equal ranks here mean two concave shells, which never count as overlapping.
    if (const auto* shell = std::get_if<Shell>(&second); shell && !IsHull(second))
        return Rank(first) != Rank(second) &&
               std::visit([&](const auto& convex) { return CutsTriangles(convex, *shell); }, first);
    std::vector<Contact> contacts;
    FindContacts(first, second, contacts);
    // The list also holds contacts that are merely close, so a negative distance is required.
    return std::ranges::any_of(contacts, [](const Contact& contact) { return contact.distance < 0; });
}

} // namespace engine::physics
