/*
 * Installs physics into the test engine, builds objects from short JSON fragments and advances the
 * simulation by whole steps. The makers share one route from text to object and then adjust the
 * result. Hooks act through an ordinary component, so deactivating their holder stops them.
 */
#pragma once

#include "engine/physics/Listeners.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "support/engine/EngineTest.h"

namespace engine {

/// Runs a function before each physics step.
class StepHook final : public Component {
public:
    explicit StepHook(std::function<void()> hook) : _hook(std::move(hook)) {}

private:
    void FixedUpdate() override { _hook(); }

    std::function<void()> _hook;
};

/// An engine with physics, and short ways to make things for it.
class PhysicsTest : public support::EngineTest {
protected:
    static Physics& Install(Engine& engine) {
        InstallPhysics(engine);
        return engine.Get<Physics>();
    }

    // Both texts are spliced into a JSON object, so they are written without outer braces. Passing
    // members replaces the default layer entry, and a position given there is overwritten by the
    // argument.
    Object& Thing(Vec3 position, std::string_view components, std::string_view members = R"("layer": "Default")") {
        Object& object = Make(fmt::format(R"({{"components": {{{}}}, {}}})", components, members));
        object.SetPosition(position);
        return object;
    }
    Object& Block(Vec3 center, Vec3 size, Vec3 angles = {}) {
        Object& block = Thing(center, R"("BoxCollider": {})", R"("layer": "Ground")");
        block.Require<BoxCollider>().SetSize(size);
        block.SetRotation(Euler(angles));
        return block;
    }
    /// As large as a map, with its top at 0.
    Object& Ground() { return Block({0, -0.5f, 0}, {800, 1, 800}); }
    /// Triangles at height 0.
    Object& MeshGround() { return Thing({}, R"("MeshCollider": {"model": {"shapes": [{"plane": [800, 800]}]}})"); }
    Object& TerrainGround(std::string_view heights = "") {
        return Thing({-200, 0, -200}, fmt::format(R"("TerrainCollider": {{"data": {{"size": 400, "cell": 4,
            "layers": [{{"color": "#00FF00"}}], "heights": [{}]}}}})",
                                                  heights));
    }
    /// A one-metre cube of 50 kg.
    RigidBody& Crate(Vec3 position) {
        return Thing(position, R"("RigidBody": {"mass": 50}, "BoxCollider": {})").Require<RigidBody>();
    }

    Object& EachStep(std::function<void()> hook) {
        Object& holder = _scene.Create("Hook");
        holder.Add<StepHook>(std::move(hook));
        return holder;
    }
    // Counts physics steps, not frames: from step 120 a count of 5 runs frames until 125 is
    // reached. A frame that holds several steps can overshoot.
    void RunSteps(int count) {
        for (const auto last = _engine.Time().StepCount() + count; _engine.Time().StepCount() < last;)
            RunFrames(1);
    }
    LayerMask Mask(std::string_view layer) { return _engine.Layers().MaskOf({layer}); }

    // Initialised after the base class has built the engine and before a test body starts, so
    // tests can use it at once.
    Physics& _physics = Install(_engine);
};

} // namespace engine
