#pragma once

#include "engine/physics/geometry/Contacts.h"
#include "engine/physics/geometry/Surface.h"
#include "engine/physics/simulation/Body.h"
#include "engine/physics/simulation/LayerMatrix.h"
#include "engine/physics/simulation/Shape.h"
#include "engine/physics/simulation/Touches.h"
#include "engine/physics/simulation/WorkList.h"
#include "engine/scene/Content.h"

#include <BulletCollision/NarrowPhaseCollision/btPersistentManifold.h>
#include <BulletDynamics/ConstraintSolver/btSequentialImpulseConstraintSolver.h>

#include <unordered_map>

namespace engine::physics {

/// Runs Bullet's detectors and solver over the bodies that are awake. It stands in for Bullet's own world, which visits
/// every object in every step and filters by body, not by collider.
class World {
public:
    explicit World(Content& content);

    static Vec3 Gravity() { return {0, -9.81f, 0}; }
    bool LayersCollide(int layer, int other) const { return _matrix->Collide(layer, other); }
    LayerMask DefaultMask() const { return _defaultMask; }

    Broadphase& GetBroadphase() { return _broadphase; }
    Touches& GetTouches() { return _touches; }
    btRigidBody& Immovable() { return _immovable; }
    std::vector<Contact>& ContactBuffer() { return _contactBuffer; }
    int NextSerial() { return ++_serial; }
    std::uint64_t NextVersion() { return ++_version; }
    /// Of the step that is running or comes next.
    std::uint64_t StepNumber() const { return _step; }
    /// While this holds, moves in the scene are the simulation's own.
    bool IsWritingPoses() const { return _writingPoses; }

    /// The one surface of a mesh or terrain asset.
    template <class T>
    Surface& SurfaceOf(const Asset<T>& asset) {
        std::unique_ptr<Surface>& surface = _surfaces[asset];
        if (!surface)
            surface = std::make_unique<Surface>(*asset);
        return *surface;
    }

    /// Takes in all that has changed in the scene.
    void CatchUp();
    void Step();

    WorkList<Body, &Body::awakeSlot> awakeBodies;
    WorkList<Body, &Body::staleSlot> staleBodies;
    WorkList<Body, &Body::unwrittenSlot> unwrittenBodies;
    WorkList<Shape, &Shape::staleSlot> staleShapes;
    /// Those that need new pairs or may have disturbed a sleeper.
    WorkList<Shape, &Shape::placedSlot> placedShapes;

private:
    void UpdatePairs();
    void Disturb(Piece& piece);
    void Gather(Body& body);
    void GatherPairs(Body& body, Piece& piece);
    void Involve(Body& body, Body* other);
    void Solve();
    void WritePoses();
    void PutIslandsToSleep();
    void UpdateTriggers();

    Asset<LayerMatrix> _matrix;
    LayerMask _defaultMask;
    std::unordered_map<std::shared_ptr<const void>, std::unique_ptr<Surface>> _surfaces;
    Broadphase _broadphase;
    Touches _touches;
    btRigidBody _immovable{0, nullptr, nullptr};
    btSequentialImpulseConstraintSolver _solver;

    // What the running step has gathered.
    std::vector<btCollisionObject*> _solvedBodies;
    std::vector<btPersistentManifold*> _manifolds;
    std::vector<btTypedConstraint*> _constraints;
    std::vector<btRigidBody*> _kinematicBodies;
    std::vector<Tyre*> _tyres;
    std::vector<Contact> _contactBuffer;

    int _serial = 0;
    std::uint64_t _version = 0;
    std::uint64_t _step = 1;
    bool _writingPoses = false;
};

} // namespace engine::physics
