/*
 * Checks how furniture and buildings are carried, dropped, hung on a hook and found from a hit,
 * with physics running. A move begins with StartControlledMove, either through Grab, whose target
 * the object then follows, or as a hinge with no target, and ends with FinishControlledMove. A
 * released building needs about three seconds before it is fixed and its colliders are back, and
 * the waits in these tests are chosen around that time.
 */
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "frame/helpers/ObjectParentComponent.h"
#include "player/damage/ConnectedRagdoll.h"
#include "player/damage/Damagable.h"
#include "ui/inventory/InventoryTabs.h"
#include "world/SandboxTest.h"
#include "world/moving/LiftPointService.h"
#include "world/moving/MovableObjectService.h"

namespace {

using namespace Code::Logic;
using Code::Helpers::ObjectParentComponent;
using engine::Object;
using engine::Vec3;
using support::IsNear;

class Carrying : public support::SandboxTest {
protected:
    /// Takes hold a metre above its origin, and gives the point that it follows.
    Object& Grab(PlacedObject& placed) {
        Object& target = GetScene().Create("Target");
        target.SetPosition(placed.GetObject().Position() + engine::axis::Up);
        // The hold lies a metre above the origin, so an object that has caught up rests one metre
        // below its target.
        placed.StartControlledMove(ControlledMoveType::Following, &target, target.Position());
        return target;
    }

    static int LiveColliders(const PlacedObject& placed) {
        const auto colliders = placed.GetObject().GetAllInChildren<engine::Collider>();
        // Counts enabled colliders on the object and everything under it, so furniture that hangs
        // below a building in the tree counts too.
        return static_cast<int>(std::ranges::count_if(colliders, &engine::Collider::Enabled));
    }
};

TEST_F(Carrying, FurnitureFollowsAndIsThrownWithItsLastSpeed) {
    Interior& sofa = Sofa();
    Player().Step();
    // Finishes a move that was never started. The grab that follows must still work.
    sofa.FinishControlledMove();
    Object& target = Grab(sofa);
    target.SetPosition(target.Position() + Vec3(0, 3, 0));
    Player().Step();
    // In one frame the sofa covers 8/60 of the gap to its target: with a gap of 3 metres that is
    // 0.4. The speed therefore drops as the gap closes.
    const Vec3 step{0, 3 * 8.0f / 60, 0};
    EXPECT_THAT(sofa.GetObject().Position(), IsNear(Site + step, 0.02f));
    EXPECT_THAT(sofa.GetMovableObjectService().DraggingPoint(), IsNear(Site + step + engine::axis::Up, 0.02f));

    sofa.FinishControlledMove();
    // The throw is the last frame's step times 800, divided by the mass. With a step of 0.4, a
    // mass of 100 would give 3.2 metres a second.
    EXPECT_THAT(sofa.Body().Velocity(), IsNear(step * 800.0f / sofa.Body().Mass(), 0.1f));
    EXPECT_THAT(sofa.Body().CenterOfMass(), IsNear(sofa.BoxCollider().Center()));
    Player().Wait(2);
    EXPECT_THAT(sofa.GetObject().Position(), IsNear(Site, 0.1f));
    sofa.Push({0, 0, 1});
    EXPECT_THAT(sofa.Body().Velocity(), IsNear({0, 0, 1500 / sofa.Body().Mass()}, 0.1f));
}

TEST_F(Carrying, ADroppedBuildingLandsUprightWithItsFurnitureAndSetsFast) {
    Building& shop = Shop();
    // Counted before the sofa exists, which is why one more is expected after the landing.
    const int colliders = LiveColliders(shop);
    const Object& sofa = Sofa(Site + Vec3(2, 0.04f, 0)).GetObject();
    // Lets the sofa drop the last 4 centimetres to the floor before the building is lifted.
    Player().Wait(0.2);
    Object& target = Grab(shop);
    // The target has about 9.4 metres to go at 0.15 a frame, which takes 63 frames. The rest of
    // the 120 let the building catch up, and it ends at height 8 under a target at 9.
    for (int frame = 0; frame < 120; ++frame, Player().Step())
        target.SetPosition(engine::MoveTowards(target.Position(), Site + Vec3(-5, 9, 0), 0.15f));
    EXPECT_THAT(shop.GetObject().Position(), IsNear(Site + Vec3(-5, 8, 0), 0.1f));

    shop.FinishControlledMove();
    // The two waits bracket the moment of setting: after 2.9 seconds a single collider is live,
    // and after 3.1 the body is kinematic and all are back.
    Player().Wait(2.9);
    EXPECT_EQ(LiveColliders(shop), 1);
    Player().Wait(0.2);
    EXPECT_TRUE(shop.Body().IsKinematic());
    EXPECT_EQ(LiveColliders(shop), colliders + 1);
    EXPECT_THAT(shop.GetObject().Position(), IsNear(Site + Vec3(-5, 0, 0), 0.1f));
    EXPECT_THAT(shop.GetObject().Up(), IsNear(engine::axis::Up));
    // The sofa stood 2 metres to one side and the building moved by -5, so it has to end at -3.
    EXPECT_THAT(sofa.Position(), IsNear(Site + Vec3(-3, 0, 0), 0.5f));

    Grab(shop);
    shop.FinishControlledMove();
    Player().Wait(1);
    // Grabbed again one second after the release. Three more seconds take it past the time when
    // the first drop would have set, and that must not switch the colliders on in mid-carry.
    Grab(shop);
    Player().Wait(3);
    EXPECT_EQ(LiveColliders(shop), 1);
}

// Only the ground and scenery without a body hold a building up: all else may move off and leave it hanging.
TEST_F(Carrying, ABuildingLetGoComesToRestOnTheGround) {
    // Just over the three seconds that a released building takes to set.
    constexpr double Settle = 3.1;
    struct Case {
        std::string name;
        std::function<Object*(Vec3)> putUnder;
        /// Pitch, heading and roll in degrees: the crane's swinging platform may leave it leaning.
        Vec3 angles{0};
    };
    const Case cases[]{
        {"high in the air", [](Vec3) { return nullptr; }},
        {"over another building", [&](Vec3 at) { return &Shop(at).GetObject(); }},
        {"over furniture", [&](Vec3 at) { return &Sofa(at).GetObject(); }},
        {"leaning", [](Vec3) { return nullptr; }, {10, 30, -8}},
    };
    for (const auto& [name, putUnder, angles] : cases) {
        SCOPED_TRACE(name);
        // Starts 30 metres to the side, so the spot below the drop is still empty when the
        // carrying begins.
        Building& shop = Shop(Site + Vec3(30, 0, 0));
        Object& target = Grab(shop);
        const Vec3 drop = Site + Vec3(0, name == "high in the air" ? 60.0f : 8.0f, 0);
        // At half a metre a frame the target can cover 100 metres. The longest way, 30 across and
        // 60 up, is about 67.
        for (int frame = 0; frame < 200; ++frame, Player().Step())
            target.SetPosition(engine::MoveTowards(target.Position(), drop + engine::axis::Up, 0.5f));
        // The obstacle appears only now, with the building already overhead, so it can't get in
        // the way of the carrying.
        const Object* under = putUnder(Site);
        // Set at the very last moment, so that following the target can't change the lean. Landing
        // must level pitch and roll but keep the heading: {10, 30, -8} ends as a heading of 30.
        shop.GetObject().SetRotation(engine::Euler(angles));
        shop.FinishControlledMove();
        Player().Wait(Settle);
        EXPECT_TRUE(shop.Body().IsKinematic());
        EXPECT_NEAR(shop.GetObject().Position().y, 0, 0.05f);
        EXPECT_THAT(shop.GetObject().Up(), IsNear(engine::axis::Up));
        EXPECT_NEAR(engine::EulerAngles(shop.GetObject().Rotation()).y, angles.y, 0.5f) << "it keeps its heading";
        if (under) {
            const engine::Bounds footprint = shop.BoxCollider().WorldBounds();
            const Vec3 middle = under->Require<PlacedObject>().BoxCollider().WorldBounds().Center();
            // The obstacle's middle is moved to the footprint's own height, so that Contains
            // decides by x and z alone.
            EXPECT_FALSE(footprint.Contains(engine::WithY(middle, footprint.Center().y)))
                << "it came down beside what was under it";
        }
        // Clears the ground for the next case. The step lets the removals take effect.
        for (PlacedObject* placed : GetScene().FindAll<PlacedObject>())
            placed->Remove();
        Player().Step();
    }
}

TEST_F(Carrying, ABuildingPlacedOnTheRoofOfAnotherStandsBesideItOnTheGround) {
    const Building& below = Shop();
    const engine::Bounds roof = below.BoxCollider().WorldBounds();
    // Asks for the spot in the middle of the roof, at the height of its top.
    const Code::UI::SpawnRequest request{"Cottage", engine::WithY(roof.Center(), roof.max.y), {}};
    const Object& above = *Code::UI::InventoryTab::Of(Code::UI::InventoryTabType::Buildings).spawn(Spawning(), request);
    Player().Step();
    // One frame after spawning it is already on the ground, so it was placed there and did not
    // fall.
    EXPECT_NEAR(above.Position().y, 0, 0.05f);
    const engine::Bounds footprint = above.Require<PlacedObject>().BoxCollider().WorldBounds();
    EXPECT_FALSE(footprint.Contains(engine::WithY(roof.Center(), footprint.Center().y))) << "it stands beside";
}

TEST_F(Carrying, WhatHangsOnTheHookIsOutOfReach) {
    // The second load is a building with furniture in it, which the last check expects back at its
    // place.
    const std::vector<PlacedObject*> loads{&Sofa(Site + Vec3(10, 0, 0)), &Shop()};
    const Object& furniture = Sofa(Site + Vec3(0, 0.04f, 0)).GetObject();
    for (PlacedObject* placed : loads) {
        const int colliders = LiveColliders(*placed);
        // The hook holds a load 0.6 above its top: a box 3 metres high standing on the ground
        // gives 3.6.
        EXPECT_NEAR(placed->GetLiftPointService()->GetObjectLiftPosition().y, placed->BoxCollider().Size().y + 0.6f,
                    0.01f);
        placed->StartControlledMove(ControlledMoveType::HingeJoint, nullptr, {});
        // On the hook no collider stays live, unlike in a following move, which leaves a building
        // one.
        EXPECT_EQ(LiveColliders(*placed), 0);
        EXPECT_FALSE(placed->MovableObject() || placed->RemovableObject());
        // Raised by hand, the load must stay at 3 metres for half a second: nothing pulls it down
        // while it hangs.
        placed->GetObject().SetPosition(placed->GetObject().Position() + Vec3(0, 3, 0));
        Player().Wait(0.5);
        EXPECT_NEAR(placed->GetObject().Position().y, 3, 0.01f);

        placed->FinishControlledMove();
        Player().Wait(3.1);
        EXPECT_TRUE(placed->MovableObject() && placed->RemovableObject());
        EXPECT_EQ(LiveColliders(*placed), colliders);
        EXPECT_NEAR(placed->GetObject().Position().y, 0, 0.05f);
    }
    EXPECT_THAT(furniture.Position(), IsNear(Site, 0.1f));
}

TEST_F(Carrying, AHitIsTracedToTheNearestOwnerWithinReach) {
    // Builds a chain of new children and returns the lowest. With 0 levels it returns top itself.
    const auto below = [&](Object& top, int levels) {
        Object* object = &top;
        while (levels-- > 0)
            object = &GetScene().Create("Part", object);
        return object;
    };
    Building& shop = Shop();
    Interior& sofa = Sofa();
    EXPECT_EQ(ObjectParentComponent::TryGetRemovableInParents(below(sofa.GetObject(), 1)), &sofa);
    // The search looks at the object that was hit and at most 15 parents above it. An owner 16
    // levels up is out of reach.
    EXPECT_EQ(ObjectParentComponent::TryGetRemovableInParents(below(shop.GetObject(), 15)), &shop);
    EXPECT_FALSE(ObjectParentComponent::TryGetRemovableInParents(below(shop.GetObject(), 16)));
    EXPECT_EQ(ObjectParentComponent::TryGetMovableObjectInParents(below(shop.GetObject(), 15)), &shop);
    EXPECT_FALSE(ObjectParentComponent::TryGetMovableObjectInParents(nullptr));

    Damagable& victim = *GetScene().Find("Player")->GetInChildren<Damagable>();
    // The search for something to damage goes two levels further, to 17 parents.
    EXPECT_EQ(ObjectParentComponent::TryGetDamagableInParents(below(victim.GetObject(), 17)), &victim);
    EXPECT_FALSE(ObjectParentComponent::TryGetDamagableInParents(below(victim.GetObject(), 18)));

    // Limb and Body are siblings, so going up from the limb never meets the chair. It is found
    // only through the ragdoll's _root.
    GetEngine().GetContent().Define("Puppet", "template", R"({"children": {"Body": {"extends": "Furniture/Chair"},
        "Limb": {"components": {"ConnectedRagdoll": {"_root": "Body"}}}}})");
    const Object& puppet = GetScene().Instantiate("Puppet");
    EXPECT_EQ(ObjectParentComponent::TryGetMovableObjectInParents(below(*puppet.Find("Limb"), 1)),
              puppet.GetInChildren<Interior>());
}

} // namespace
