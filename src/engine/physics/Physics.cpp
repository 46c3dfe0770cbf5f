/*
 * Answers casts and overlap queries against the physics world and steps that world. Casts run
 * through `ForEachHit` and overlaps through `FindColliders`; both first let the world catch up,
 * then take candidate pieces from the broadphase, filter them and test what is left more closely.
 * A shape may consist of several pieces, so the queries that return lists merge the results by the
 * serial of the shape.
 */
#include "engine/physics/Physics.h"

#include "engine/physics/CharacterController.h"
#include "engine/physics/Joint.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/WheelCollider.h"
#include "engine/physics/geometry/Distance.h"
#include "engine/physics/simulation/World.h"

namespace engine {

using namespace physics;

namespace {

// The default cast length is infinite; cutting it to this keeps the reach finite.
constexpr float LongestCast = 10'000;
/// A downward ray still finds the surface that its origin has sunk into by this much.
constexpr float FootDepth = 0.051f;

/// Which colliders a query sees.
struct Filter {
    LayerMask mask;
    Triggers triggers;

    bool Accepts(const Piece& piece) const {
        const Collider& collider = piece.shape->GetCollider();
        return mask.Contains(collider.Layer()) && !piece.shape->tyre &&
               (triggers == Triggers::Hit || !collider.IsTrigger());
    }
};

/// Calls `take(piece, hit)` for each piece that is hit. With `nearestOnly` each hit is no farther than the last.
template <class Take>
void ForEachHit(World& world, Ray ray, float radius, float maxDistance, Filter filter, bool nearestOnly, Take take) {
    constexpr float Downward = -0.9f;
    ray.direction = Normalized(ray.direction);
    // A zero direction leaves nothing to trace. The negated comparison also turns away a NaN
    // distance, which `maxDistance < 0` would let through.
    if (ray.direction == Vec3(0) || !IsFinite(ray.origin) || !(maxDistance >= 0))
        return;
    // Only thin rays that point steeply down start higher. With an origin 0.03 below the floor,
    // the raised ray meets the floor after 0.021; taking off the run-up of 0.051 gives a negative
    // distance, which is reported as 0.
    const float runUp = radius == 0 && ray.direction.y < Downward ? FootDepth : 0;
    ray.origin = ray.At(-runUp);
    float reach = glm::min(maxDistance, LongestCast) + runUp;

    world.CatchUp();
    world.GetBroadphase().Trace(ray, radius, reach, [&](const Piece& piece) {
        const auto impact = filter.Accepts(piece) ? Cast(ray, radius, reach, piece.world) : std::nullopt;
        if (!impact)
            return;
        // Shortening the reach makes the next casts fail beyond this hit. After hits at 8 and 5, a
        // piece at 6 is no longer reported, so the last hit taken is the nearest.
        if (nearestOnly)
            reach = impact->distance;
        take(piece, RaycastHit{piece.shape->GetCollider(), impact->point, impact->normal,
                               glm::max(impact->distance - runUp, 0.0f), impact->triangleIndex});
    });
}

template <class Test>
std::vector<Collider*> FindColliders(World& world, const Bounds& bounds, Filter filter, Test test) {
    std::vector<Shape*> shapes;
    world.CatchUp();
    world.GetBroadphase().Search(bounds, [&](const Piece& piece) {
        // For `CollidersIn`, whose test accepts everything, this comparison of bounds is the whole
        // geometric check.
        if (filter.Accepts(piece) && piece.bounds.Overlaps(bounds) && test(piece))
            shapes.push_back(piece.shape);
    });
    // Sorting brings the pieces of one shape together, so comparing with the last collider is
    // enough to drop duplicates: serials 7, 3, 7 become 3, 7, 7 and give two colliders.
    std::ranges::sort(shapes, {}, &Shape::Serial);
    std::vector<Collider*> colliders;
    for (const Shape* shape : shapes)
        if (colliders.empty() || colliders.back() != &shape->GetCollider())
            colliders.push_back(&shape->GetCollider());
    return colliders;
}

std::vector<Collider*> FindOverlapping(World& world, const Form& form, Filter filter) {
    return FindColliders(world, BoundsOf(form), filter, [&](const Piece& piece) { return Overlap(form, piece.world); });
}

} // namespace

void InstallPhysics(Engine& engine) {
    engine.Add<Physics>(engine);
    engine.GetRegistry()
        .Add<BoxCollider, SphereCollider, CapsuleCollider, MeshCollider, TerrainCollider, CharacterController,
             WheelCollider, RigidBody, ConstantForce, HingeJoint, RagdollJoint>();
}

Physics::Physics(Engine& engine) : _world(std::make_unique<World>(engine.GetContent())) {}
Physics::~Physics() = default;

Vec3 Physics::Gravity() const {
    return World::Gravity();
}

LayerMask Physics::DefaultMask() const {
    return _world->DefaultMask();
}

bool Physics::LayersCollide(int layer, int otherLayer) const {
    return _world->LayersCollide(layer, otherLayer);
}

void Physics::IgnoreCollision(Collider& collider, Collider& other, bool ignore) {
    // Noted on both shapes, so the answer is the same whichever of the two is asked.
    collider.GetShape().Ignore(other.GetShape(), ignore);
    other.GetShape().Ignore(collider.GetShape(), ignore);
}

std::optional<RaycastHit> Physics::Raycast(const Ray& ray, float maxDistance, Mask mask, Triggers triggers) {
    return SphereCast(ray, 0, maxDistance, mask, triggers);
}

std::vector<RaycastHit> Physics::RaycastAll(const Ray& ray, float maxDistance, Mask mask, Triggers triggers) {
    std::map<int, RaycastHit> bySerial;
    ForEachHit(*_world, ray, 0, maxDistance, {mask.value_or(DefaultMask()), triggers}, false,
               [&](const Piece& piece, const RaycastHit& hit) {
                   // The first hit of a shape is stored as it is; a later one on another of its
                   // pieces replaces it only when nearer.
                   RaycastHit& known = bySerial.try_emplace(piece.shape->Serial(), hit).first->second;
                   if (hit.distance < known.distance)
                       known = hit;
               });
    std::vector<RaycastHit> hits;
    for (const auto& [serial, hit] : bySerial)
        hits.push_back(hit);
    // The map hands over the hits by serial, and the stable sort keeps that order between equal
    // distances.
    std::ranges::stable_sort(hits, {}, &RaycastHit::distance);
    return hits;
}

std::optional<RaycastHit> Physics::SphereCast(const Ray& ray, float radius, float maxDistance, Mask mask,
                                              Triggers triggers) {
    std::optional<RaycastHit> nearest;
    ForEachHit(*_world, ray, radius, maxDistance, {mask.value_or(DefaultMask()), triggers}, true,
               [&](const Piece&, const RaycastHit& hit) { nearest = hit; });
    return nearest;
}

std::vector<Collider*> Physics::OverlapSphere(Vec3 center, float radius, Mask mask, Triggers triggers) {
    return FindOverlapping(*_world, Round{center, center, radius}, {mask.value_or(DefaultMask()), triggers});
}

std::vector<Collider*> Physics::OverlapBox(Vec3 center, Vec3 halfExtents, Quat rotation, Mask mask, Triggers triggers) {
    return FindOverlapping(*_world, Cuboid{center, glm::mat3_cast(rotation), glm::abs(halfExtents)},
                           {mask.value_or(DefaultMask()), triggers});
}

std::vector<Collider*> Physics::CollidersIn(const Bounds& bounds, LayerMask mask) {
    return FindColliders(*_world, bounds, {mask, Triggers::Ignore}, [](const Piece&) { return true; });
}

void Physics::PhysicsStep() {
    _world->Step();
}

} // namespace engine
