/*
 * Drives the building site's machines through the on-screen controls and checks the angles and
 * positions they reach. One test has the crane pick up, swing and set down three kinds of load in
 * turn; the other works an excavator, then a loader, then an ordinary car. In both, the player
 * must be seated and tap Switch before the working controls respond, and tap it again to drive.
 */
#include "support/game/Play.h"

#include "actors/machinery/MachineryCrane.h"
#include "actors/vehicles/Car.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/FollowRig.h"
#include "player/camera/PlayerCamera.h"
#include "world/buildings/Building.h"
#include "world/moving/HookPreview.h"
#include "world/moving/LiftPointService.h"
#include "world/spawning/InventorySpawningService.h"

namespace support {

using namespace Code::Logic;
using Code::Services::IInventorySpawningService;
using Code::UI::InventoryTabType;
using engine::Horizontal;
using engine::Object;
using engine::Vec3;

namespace {

const Vec3 Yard{0, 0, -20};

Object& PartOf(const Vehicle& machine, std::string_view name) {
    return *engine::Ref(machine.GetObject().Find(name));
}

// Turns angles into signed ones around zero, so that 320 degrees reads as -40 and can be compared
// with a tolerance. Roll is dropped and reported as 0.
Vec3 AnglesOf(const Object& part) {
    const Vec3 angles = engine::EulerAngles(part.LocalRotation());
    return {engine::DeltaAngle(0, angles.x), engine::DeltaAngle(0, angles.y), 0};
}

} // namespace

TEST_F(Play, CraneMovesALoad) {
    StartMap(MapType::Construction);
    const Vehicle& truck = PlaceVehicle("Crane", Yard + Vec3{0, 0, 4});
    const auto& crane = truck.GetObject().Require<MachineryCrane>();
    const Object& boom = PartOf(truck, "Boom");
    StandBeside(truck);
    EnterVehicle(truck);
    Player().Wait(0.7);
    EXPECT_TRUE(Player().IsShown("Switch/Hint"));
    Player().Shot("CraneMovesALoad-1-driving");
    Player().Tap("Switch");
    EXPECT_FALSE(Player().IsShown("Gas"));
    EXPECT_FALSE(Player().IsShown("Unhook"));

    Player().DragView({-250, 0});
    Player().HoldFor("Extend", 2);
    Player().PushFor("BoomStick", {0, 1}, 6);
    EXPECT_FLOAT_EQ(PartOf(truck, "Jib").LocalPosition().z, 6.5f);
    EXPECT_NEAR(AnglesOf(boom).x, -40, 0.2f);
    const float tip = PartOf(truck, "Tip").Position().y;
    // The camera backs off in a straight line with the height of the boom's tip: a tip at 10 m
    // would give 8.42 + 11.053, about 19.5 m.
    EXPECT_NEAR(HeroCamera().GetObject().Require<engine::FollowRig>().CameraDistance(), 0.842f * tip + 11.053f, 0.1f);
    EXPECT_THAT(GetScene().FindAll<HookPreview>(), testing::IsEmpty()) << "the crane marks itself";

    auto& spawning = Get<IInventorySpawningService>();
    // The functions give the three kinds of spawning one signature, so the loop can treat the
    // loads alike.
    const std::pair<std::string, std::function<Object*(Vec3)>> loads[]{
        {"furniture", [&](Vec3 at) { return spawning.SpawnInterior("Piano", at, {}, true); }},
        {"car", [&](Vec3 at) { return spawning.SpawnVehicle("Saloon", at, engine::Euler(0, 70, 0), true); }},
        {"building", [&](Vec3 at) { return &spawning.SpawnBuilding("Grocery", at, {}, true)->GetObject(); }},
    };
    // Changes sign after each load, so the boom swings back and forth over the same arc instead of
    // travelling on around the truck.
    float swing = 1;
    for (const auto& [name, spawn] : loads) {
        SCOPED_TRACE(name);
        // Read anew for each load, because the hook is left where the previous one was set down.
        const Vec3 start = engine::WithY(crane.HookPosition(), 0);
        const Object& object = *spawn(start);
        auto& load = object.Require<PlacedObject>();
        Player().WaitUntil([&] { return load.GetLiftPointService()->HookPreviewShown(); }, 2.1, "the marker");
        if (name == "furniture")
            Player().Shot("CraneMovesALoad-2-marker");
        Player().HoldUntil("HookDown", 15, [&] { return crane.Load() == &load; });
        EXPECT_FALSE(load.GetLiftPointService()->HookPreviewShown());

        Player().HoldFor("HookUp", 2.5);
        Player().PushFor("BoomStick", {swing, 0}, 6);
        Player().Wait(2);
        // Allows 1.6 to 2.4 m, and the next line keeps the load within 0.2 m of the hook seen from
        // above, so it has stopped swinging.
        EXPECT_NEAR(object.Position().y, 2, 0.4f);
        EXPECT_LT(glm::length(Horizontal(object.Position() - crane.HookPosition())), 0.2f);
        Player().Shot("CraneMovesALoad-3-" + name);

        // The hook went up for 2.5 s and is now lowered for 5 s. The button is thus still held
        // when the load touches down, and the rope must stop by itself.
        Player().HoldFor("HookDown", 5);
        EXPECT_NEAR(object.Position().y, 0.12f, 0.1f) << "the rope stops when the load touches down";
        Player().Tap("Unhook");
        EXPECT_FALSE(Player().IsShown("Unhook"));
        Player().Wait(3.5);
        // The hook is still close above the load after Unhook, so 3.5 s pass to see that it is not
        // picked up again.
        EXPECT_FALSE(crane.Load()) << "it is taken again before the hook has left";
        EXPECT_TRUE(load.MovableObject() && load.BoxCollider().Enabled());
        EXPECT_NEAR(object.Position().y, 0, 0.08f);
        // A cosine of 0.999 allows a tilt of about 2.5 degrees.
        EXPECT_GT(object.Up().y, 0.999f);
        EXPECT_NEAR(glm::distance(object.Position(), start), 10.7f, 0.6f);

        // The hook is raised clear before the load is removed and the next one spawned below it.
        Player().HoldFor("HookUp", 10);
        EXPECT_FALSE(crane.Load());
        load.Remove();
        swing = -swing;
    }
}

// The machines are used one after another on the same map, so whatever one leaves behind, in its
// pose or on the screen, would show up with the next.
TEST_F(Play, WorkTheDiggers) {
    StartMap(MapType::Construction);
    auto& spawning = Get<IInventorySpawningService>();

    const auto& excavator = Spawn(InventoryTabType::Machinery, "Excavator").Require<Vehicle>();
    excavator.GetObject().SetPositionAndRotation(Yard + Vec3{-12, 0.1f, 0}, {});
    StandBeside(excavator);
    EnterVehicle(excavator);
    Player().Tap("Switch");
    const Object &shoulder = PartOf(excavator, "Shoulder"), &arm = PartOf(excavator, "Arm"),
                 &bucket = PartOf(excavator, "Bucket");
    const Object& wardrobe = *spawning.SpawnInterior("Wardrobe", Yard + Vec3{-9.5f, 0, 3.5f}, {}, true);
    Player().Wait(2);
    const Vec3 stood = wardrobe.Position();
    Player().PushFor("BoomStick", {1, 0.3f}, 1.5);
    EXPECT_THAT(AnglesOf(shoulder), IsNear({0, 60, 0}, 2));
    Player().Shot("WorkTheDiggers-1-shoving");
    EXPECT_GT(glm::distance(wardrobe.Position(), stood), 1);

    const float height = bucket.Position().y;
    // Pulling the stick down raises the bucket, here by more than 1 m.
    Player().PushFor("BoomStick", {0, -1}, 1);
    EXPECT_GT(bucket.Position().y, height + 1);
    Player().PushFor("ArmStick", {0, 1}, 3);
    Player().PushFor("ArmStick", {-1, 0}, 11);
    // The pitch of three different parts is packed into one vector so that a single matcher
    // compares them. In the later check the third place is a plain 0, because the bucket is not
    // measured there.
    EXPECT_THAT(Vec3(AnglesOf(shoulder).x, AnglesOf(arm).x, AnglesOf(bucket).x), IsNear({20, -70, 80}, 0.1f));
    Player().Shot("WorkTheDiggers-2-reaching");
    Player().PushFor("ArmStick", {0, -1}, 4);
    Player().PushFor("BoomStick", {0, 1}, 2);
    EXPECT_THAT(Vec3(AnglesOf(shoulder).x, AnglesOf(arm).x, 0), IsNear({-20, 25, 0}, 0.1f));
    Player().Shot("WorkTheDiggers-3-digging");

    // He leaves in working mode, with a stick held.
    Player().Push("BoomStick", {0, -1});
    LeaveVehicle();
    Player().ReleaseAll();
    // Taken after the stick is released and compared exactly once the loader is boarded: the
    // abandoned excavator must not have moved.
    const Vec3 left = AnglesOf(shoulder);

    const Vehicle& loader = PlaceVehicle("MiniLoader", Yard + Vec3{8, 0, 0});
    const Object& crate = *spawning.SpawnInterior("Crate", Yard + Vec3{8, 0, 5}, {}, true);
    StandBeside(loader);
    EnterVehicle(loader);
    EXPECT_EQ(AnglesOf(shoulder), left);
    EXPECT_FALSE(Player().IsShown("Switch/Hint")) << "the hint is done";
    const Object& front = PartOf(loader, "FrontPart");
    Player().Tap("Switch");
    Player().HoldFor("BucketUp", 1);
    EXPECT_FLOAT_EQ(front.LocalPosition().y, -0.4f);
    LookAt(loader.GetObject().Position() + Vec3{-20, -2, 8});
    Player().Shot("WorkTheDiggers-4-lifted");
    Player().HoldFor("BucketDown", 1);
    // The front part travels 0.56 between its raised and lowered positions.
    EXPECT_FLOAT_EQ(front.LocalPosition().y, -0.96f);
    // Back to driving mode, which DriveTo needs.
    Player().Tap("Switch");
    DriveTo(loader, Yard + Vec3{8, 0, 16}, 12);
    Player().Shot("WorkTheDiggers-5-pushing");
    // The crate was spawned at Yard.z + 5, so it must have been pushed at least 6 m along the
    // loader's path to Yard.z + 16.
    EXPECT_GT(crate.Position().z, Yard.z + 11);
    Player().Tap("Switch");
    LeaveVehicle();

    const Vehicle& car = PlaceVehicle("Hatchback", Yard);
    StandBeside(car);
    EnterVehicle(car);
    // The loader was left in working mode, and its button must not linger for a car that has no
    // use for it.
    EXPECT_FALSE(Player().IsShown("Switch"));
    DriveTo(car, Yard + Vec3{0, 0, 20}, 30);
}

} // namespace support
