#include "support/game/Play.h"

#include "actors/machinery/MachineryCrane.h"
#include "actors/vehicles/Vehicle.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "player/character/PlayerCharacter.h"
#include "player/gravitygun/GGunModeService.h"
#include "ui/weapons/GravityGunUI.h"
#include "world/buildings/Building.h"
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

/// The flat ground of the town's square and of the building site.
constexpr float GroundLevel = 0;
/// A building at rest stands on its foundation, which is 2 cm deep.
constexpr float Resting = 0.08f;
/// The 3 s settle, and a little more.
constexpr double SettleTime = 3.5;

bool Rests(const Object& building) {
    return building.Require<engine::RigidBody>().IsKinematic() &&
           building.Require<PlacedObject>().BoxCollider().Enabled();
}

/// Whether the point lies within the building's footprint, seen from above.
bool IsUnder(const Object& building, Vec3 point) {
    const engine::Bounds bounds = building.Require<PlacedObject>().BoxCollider().WorldBounds();
    return point.x > bounds.min.x && point.x < bounds.max.x && point.z > bounds.min.z && point.z < bounds.max.z;
}

void HoldUntil(Driver& player, const Target& button, const std::function<bool()>& done) {
    player.Hold(button);
    player.WaitUntil(done, 15, "the end of " + button.name, button.where);
    player.Release(button);
}

} // namespace

TEST_F(Play, HousesComeToRest) {
    StartQuietTown();
    const IGGunModeService& gun = Get<Code::UI::IGravityGunUI>().GGunModeService();
    const auto grab = [&](const Object& thing) {
        Player().Wait(0.5);
        LookAt(thing.Require<PlacedObject>().BoxCollider().WorldBounds().Center());
        Player().Hold("GrabButton");
        Player().Step();
        ASSERT_TRUE(gun.MovingObject());
    };
    Player().Tap("SwitchGravityGun");
    Player().Tap("SimpleGunButton");

    {
        SCOPED_TRACE("the gravity gun lets a house go over a van");
        Teleport({-8, 0, -36});
        Object& house = Spawn(InventoryTabType::Buildings, "Cottage", Vec3(-8, 0, -16));
        CloseInventory();
        grab(house);
        LookAt(house.Position() + Vec3(0, 9, 0));
        Player().Wait(1);
        ASSERT_GT(house.Position().y, 3);
        Vehicle& van = PlaceVehicle("Van", Horizontal(house.Position()), 90);
        Player().Wait(1);
        Player().Release("GrabButton");
        Player().Wait(SettleTime);
        Player().Shot("HousesComeToRest-1-beside-the-van");
        EXPECT_TRUE(Rests(house));
        EXPECT_NEAR(house.Position().y, GroundLevel, Resting);
        EXPECT_FALSE(IsUnder(house, van.GetObject().Position())) << "it came down beside the van";
        van.Remove();
        Player().Wait(1);
        EXPECT_NEAR(house.Position().y, GroundLevel, Resting);
        house.Require<PlacedObject>().Remove();
    }
    {
        SCOPED_TRACE("the gravity gun lets a house go over the player");
        Teleport({-8, 0, -36});
        Object& house = Spawn(InventoryTabType::Buildings, "Cottage", Vec3(-8, 0, -24));
        CloseInventory();
        grab(house);
        LookAt(house.Position() + Vec3(0, 12, 0));
        Player().Wait(1);
        ASSERT_GT(house.Position().y, 3);
        Player().Release("GrabButton");
        Player().Step();
        Teleport(Horizontal(house.Position()) + Vec3(1, 0, 0));
        Player().Wait(SettleTime);
        Player().Shot("HousesComeToRest-2-beside-the-player");
        EXPECT_TRUE(Rests(house));
        EXPECT_NEAR(house.Position().y, GroundLevel, Resting);
        EXPECT_FALSE(IsUnder(house, HeroPosition()));
        EXPECT_LT(HeroPosition().y, 0.1f) << "he stands on the ground, not on the house";
        WalkTo(HeroPosition() + Vec3(0, 0, -6));
        Player().Wait(1);
        EXPECT_NEAR(house.Position().y, GroundLevel, Resting);
    }

    SCOPED_TRACE("the crane sets a house down on a van");
    QuitToMenu();
    StartMap(MapType::Construction);
    const Vec3 yard{0, 0, -20};
    const Vehicle& truck = PlaceVehicle("Crane", yard + Vec3{0, 0, 4});
    const auto& crane = truck.GetObject().Require<MachineryCrane>();
    StandBeside(truck);
    EnterVehicle(truck);
    Player().Wait(0.7);
    Player().Tap("Switch");
    Player().DragView({-250, 0});
    Player().HoldFor("Extend", 2);
    Player().PushFor("BoomStick", {0, 1}, 6);

    const Object& house = *Get<IInventorySpawningService>()
                               .SpawnBuilding("Grocery", engine::WithY(crane.HookPosition(), 0), {}, true)
                               ->GameObject();
    const auto& load = house.Require<PlacedObject>();
    Player().WaitUntil([&] { return load.GetLiftPointService()->HookPreviewShown(); }, 2.1, "the marker");
    HoldUntil(Player(), "HookDown", [&] { return crane.Load() == &load; });
    Player().HoldFor("HookUp", 4);
    Player().Wait(2);
    Vehicle& van = PlaceVehicle("Van", Horizontal(house.Position()), 90);
    Player().Wait(1);
    Player().Tap("Unhook");
    Player().Wait(1);
    Player().Wait(SettleTime);
    Player().Shot("HousesComeToRest-3-crane");
    EXPECT_TRUE(Rests(house));
    EXPECT_NEAR(house.Position().y, GroundLevel, Resting);
    EXPECT_FALSE(IsUnder(house, van.GetObject().Position()));
    van.Remove();
    Player().Wait(1);
    EXPECT_NEAR(house.Position().y, GroundLevel, Resting);
}

} // namespace support
