/*
 * Checks which trigger and collision calls reach listeners, and that these calls may change the
 * scene while they are being delivered. A recording component is put on the objects of interest,
 * steps are run, and the texts it collected are compared in order. In the last test its reaction
 * also alters objects from inside the call, and the number of calls shows which exits still
 * arrive.
 */
#include "engine/physics/PhysicsTest.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using PhysicsListener = PhysicsTest;

/// Writes down what it hears, and may act on it.
class Ear final : public Component, public TriggerListener, public CollisionListener {
public:
    void OnTriggerEnter(Collider& other) override { Hear("enter", other); }
    void OnTriggerExit(Collider& other) override { Hear("exit", other); }
    void OnCollisionEnter(const Collision& collision) override {
        normal = collision.normal;
        Hear("hit", collision.other);
    }

    std::vector<std::string> heard;
    Vec3 normal;
    std::function<void(Collider&)> react;

private:
    // The text is stored before the reaction runs, because the reaction may destroy the other
    // object, whose name is needed here.
    void Hear(std::string_view what, Collider& other) {
        heard.push_back(fmt::format("{} {}", what, other.GetObject().Name()));
        if (react)
            react(other);
    }
};

TEST_F(PhysicsListener, TriggersFollowRealOverlapAndReachBothObjectsAndTheBody) {
    Object& zone = Thing({}, R"("SphereCollider": {"trigger": true, "radius": 2})", R"("name": "Zone")");
    Block({}, Vec3(1));
    // The part's larger box starts at 1.8 on x and y. Its nearest corner is about 2.55 from the
    // zone's centre, beyond the radius of 2, though the bounds overlap.
    Object& body = Thing({2.3f, 2.3f, 0}, R"("RigidBody": {"kinematic": true})", R"("children": {"Part":
        {"components": {"BoxCollider": {"trigger": true, "boxes": [[0, 1], [0, 0.5]]}}}})");
    Object& part = *body.Find("Part");
    Ear& zoneEar = zone.Add<Ear>();
    Ear& bodyEar = body.Add<Ear>();
    Ear& partEar = part.Add<Ear>();
    RunSteps(2);
    EXPECT_THAT(zoneEar.heard, IsEmpty()) << "only the bounds meet, and the block has no body";

    body.SetPosition({2, 0, 0});
    RunSteps(2);
    // A change of layer during the overlap must add neither a second enter nor an early exit, as
    // the lists below show.
    part.SetLayer(_engine.Layers().IndexOf("Car"));
    RunSteps(2);
    body.SetPosition({9, 0, 0});
    RunSteps(1);
    EXPECT_THAT(zoneEar.heard, ElementsAre("enter Part", "exit Part"));
    EXPECT_THAT(bodyEar.heard, ElementsAre("enter Zone", "exit Zone"));
    EXPECT_EQ(partEar.heard, bodyEar.heard);

    zone.SetLayer(_engine.Layers().IndexOf("Player"));
    body.SetPosition({2, 0, 0});
    RunSteps(2);
    EXPECT_EQ(zoneEar.heard.size(), 2u) << "the matrix keeps them apart";
}

TEST_F(PhysicsListener, ACollisionIsHeardOnce) {
    Ground().SetName("Ground");
    Ear& ear = Crate({0, 1, 0}).GetObject().Add<Ear>();
    RunSeconds(2);
    EXPECT_THAT(ear.heard, ElementsAre("hit Ground"));
    EXPECT_THAT(ear.normal, support::IsNear(axis::Up));
}

TEST_F(PhysicsListener, ACallMayDestroyDisableOrReparentAnything) {
    Object& ground = Ground();
    const std::function<void(Object&, Collider&)> reactions[] = {
        [](Object& own, Collider&) { own.Destroy(); },
        [](Object& own, Collider&) { own.SetActive(false); },
        [](Object&, Collider& other) { other.GetObject().Destroy(); },
        [](Object&, Collider& other) { other.SetEnabled(false); },
        [](Object&, Collider& other) {
            if (RigidBody* body = other.AttachedBody())
                body->DestroyComponent();
        },
        [](Object& own, Collider& other) { other.GetObject().SetParent(&own); },
    };
    // Two crates enter the zone. Switching them off gives two enters and two exits, so 4;
    // destroying them gives the enters alone, so 2; removing the zone at the first enter leaves 1.
    std::vector<int> calls;
    for (const auto& reaction : reactions) {
        Object& zone = Thing({}, R"("BoxCollider": {"trigger": true, "size": 6})");
        calls.push_back(0);
        zone.Add<Ear>().react = [&](Collider& other) {
            ++calls.back();
            reaction(zone, other);
            // A query straight after the change has to cope with colliders that were just
            // destroyed, disabled or moved to another parent.
            _physics.OverlapSphere({}, 10);
        };
        Crate({0, 0.5f, 0});
        Crate({0, 1.5f, 0});
        RunSteps(5);
        // Reparented crates are no longer roots; they are switched off together with the zone.
        for (Object* object : _scene.Roots())
            if (object != &ground)
                object->SetActive(false);
    }
    // What is switched off or loses its body also leaves the zone; what is destroyed does not.
    EXPECT_THAT(calls, ElementsAre(1, 1, 2, 4, 4, 2));
}

} // namespace
} // namespace engine
