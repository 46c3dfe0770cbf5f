#pragma once

#include "engine/physics/Collider.h"
#include "engine/scene/Engine.h"

#include <optional>

namespace engine {

/// Adds the `Physics` system and registers its components.
void InstallPhysics(Engine& engine);

/// Where a cast met a collider.
struct RaycastHit {
    Ref<Collider> collider;
    Vec3 point;
    Vec3 normal;
    /// How far the ray, or the sphere's centre, had travelled.
    float distance = 0;
    /// The triangle of a concave mesh collider's mesh, else -1.
    int triangleIndex = -1;
};

enum class Triggers { Hit, Ignore };

/// Steps the simulation and answers queries. A query sees the present state, also of what changed in this frame.
/// Without a mask it sees `DefaultMask()`. Lists of colliders are in the order the colliders first woke.
class Physics final : public System {
public:
    using Mask = std::optional<LayerMask>;

    explicit Physics(Engine& engine);
    ~Physics() override;

    Vec3 Gravity() const;
    /// Every layer but "IgnoreRaycast".
    LayerMask DefaultMask() const;
    bool LayersCollide(int layer, int otherLayer) const;
    /// Holds for contacts, triggers, wheels and character capsules, for as long as both colliders exist.
    void IgnoreCollision(Collider& collider, Collider& other, bool ignore = true);

    /// The nearest hit. A cast skips a collider that it starts inside. Directions need not have length 1.
    std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance = Infinity, Mask mask = {},
                                      Triggers triggers = Triggers::Hit);
    /// One hit for each collider, nearest first.
    std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance = Infinity, Mask mask = {},
                                       Triggers triggers = Triggers::Hit);
    std::optional<RaycastHit> SphereCast(const Ray& ray, float radius, float maxDistance = Infinity, Mask mask = {},
                                         Triggers triggers = Triggers::Hit);

    std::vector<Collider*> OverlapSphere(Vec3 center, float radius, Mask mask = {}, Triggers triggers = Triggers::Hit);
    std::vector<Collider*> OverlapBox(Vec3 center, Vec3 halfExtents, Quat rotation = {}, Mask mask = {},
                                      Triggers triggers = Triggers::Hit);
    /// The enabled, solid colliders whose bounds reach into the box.
    std::vector<Collider*> CollidersIn(const Bounds& bounds, LayerMask mask);

    /// For the physics components.
    physics::World& GetWorld() { return *_world; }

private:
    void PhysicsStep() override;

    std::unique_ptr<physics::World> _world;
};

} // namespace engine
