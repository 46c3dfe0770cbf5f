/*
 * Times the same tumbling heap of a thousand pieces twice, in the game's own frames and in a plain
 * Bullet world, so that the two can be compared. DropFurniture builds the heap in the game's scene
 * for both. The bare run then copies each box collider into a Bullet body and steps only that
 * world; the game's engine runs no frame while it is timed.
 */
#include "Bench.h"

#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/geometry/BulletMath.h"
#include "frame/staticdata/StaticDataService.h"
#include "world/spawning/InventorySpawningService.h"

#include <btBulletDynamicsCommon.h>

#include <deque>

namespace bench {
namespace {

using engine::Vec3;
using engine::physics::ToBullet;

/// Fills an empty scene with flat ground, and above it a block of ten by ten by ten pieces, turned at random.
void DropFurniture(Game& game) {
    constexpr int Side = 10;
    constexpr float Spacing = 3.2f;
    // The slab is 2 thick and centred at y = -1, so its top lies at y = 0.
    game.GetEngine().GetContent().Define("Scenes/Floor", engine::Scene::Kind,
                                         R"({"children": {"Floor": {"layer": "Ground",
        "components": {"BoxCollider": {"center": [0, -1, 0], "size": [400, 2, 400]}}}}})");
    game.GetScene().Load("Floor");

    const auto& catalogue = game.Get<Code::Services::IStaticDataService>().InventoryStaticData().InteriorDatas;
    auto& spawning = game.Get<Code::Services::IInventorySpawningService>();
    // The fixed seed gives both benchmarks the same pieces at the same angles.
    engine::Rng random(1);
    for (int index = 0; index < Side * Side * Side; ++index) {
        // The ones digit gives x, the tens z and the hundreds the layer: piece 234 goes to (4, 3,
        // 3) * 3.2 = (12.8, 9.6, 9.6). The added 1 lifts the lowest layer to 3.2, clear of the
        // floor.
        const Vec3 position = Vec3(index % Side, 1 + index / (Side * Side), index / Side % Side) * Spacing;
        spawning.SpawnInterior(random.Pick(catalogue).ID, position, engine::Euler(random.InsideUnitSphere() * 180.0f),
                               true);
    }
}

void InTheGame(benchmark::State& state) {
    Game game;
    DropFurniture(game);
    Measure(state, [&] { game.GetEngine().RunFrame(engine::Clock::PhysicsStep); });
}

void InBareBullet(benchmark::State& state) {
    // Bullet keeps plain pointers to shapes and bodies, and a deque does not move its elements as
    // it grows. Both are declared before the world so that they outlive it.
    std::deque<btBoxShape> shapes;
    std::deque<btRigidBody> bodies;
    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher(&configuration);
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world(&dispatcher, &broadphase, &solver, &configuration);
    world.setGravity({0, -9.81f, 0});

    Game game;
    DropFurniture(game);
    for (const engine::BoxCollider* box : game.GetScene().FindAll<engine::BoxCollider>()) {
        const engine::Object& object = box->GetObject();
        // A collider without a body, such as the floor, gets mass 0, which makes it static in
        // Bullet.
        const float mass = box->AttachedBody() ? box->AttachedBody()->Mass() : 0;
        btBoxShape& shape = shapes.emplace_back(ToBullet(box->Size() / 2.0f));
        btVector3 inertia;
        shape.calculateLocalInertia(mass, inertia);
        btRigidBody& body = bodies.emplace_back(mass, nullptr, &shape, inertia);
        // A Bullet box is centred on its body's origin, so the body goes to the collider's centre
        // rather than to the object's position.
        body.setWorldTransform(ToBullet(object.TransformPoint(box->Center()), object.Rotation()));
        // Bullet multiplies the frictions of two bodies, where the engine averages them.
        body.setFriction(std::sqrt(box->Friction()));
        world.addRigidBody(&body);
    }
    // With 0 substeps Bullet advances by exactly the time given, in one step, instead of dividing
    // it into fixed steps of its own.
    Measure(state, [&] { world.stepSimulation(engine::Clock::PhysicsStep, 0); });
}

// Five seconds: the fall, the impact and the collapse of the heap.
constexpr int Steps = 250;

const bool registered[] = {
    Register("Step/Tumbling/1000", Steps, InTheGame),
    Register("Floor/Tumbling/1000", Steps, InBareBullet),
};

} // namespace
} // namespace bench
