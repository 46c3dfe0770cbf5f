/*
 * Drops houses and a fighter from mid-air, or saves the game while a house is carried, and checks
 * that they end at rest on the ground. The fixture supplies the shared steps: take the gravity gun
 * and grab, or board the crane, spawn a building under its hook and hoist it. The tests lift the
 * thing first and assert its height, so that the checks after the fall or the load mean something.
 * Leaving or loading a map replaces the scene, so objects are then looked up or spawned anew. The
 * last test saves a van on the player's start and checks where he stands after loading.
 */
#include "support/game/Play.h"

#include "actors/bots/fighters/BotEnemyFollower.h"
#include "actors/machinery/MachineryCrane.h"
#include "actors/vehicles/Vehicle.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "player/character/PlayerCharacter.h"
#include "player/damage/Damagable.h"
#include "player/gravitygun/GGunModeService.h"
#include "ui/weapons/GravityGunUI.h"
#include "world/buildings/Building.h"
#include "world/buildings/Interior.h"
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

// Both halves must hold: the rigid body is kinematic, so the simulation no longer drives it, and
// the box collider is enabled again. Height is not looked at, so callers check it separately.
bool Rests(const Object& building) {
    return building.Require<engine::RigidBody>().IsKinematic() &&
           building.Require<PlacedObject>().BoxCollider().Enabled();
}

/// Whether the point lies within the building's footprint, seen from above.
bool IsUnder(const Object& building, Vec3 point) {
    // The bounds are aligned with the world's axes and height is ignored. The comparisons are
    // strict, so a point exactly on an edge counts as outside. Only one point is tested: for a van
    // that is its origin, not its whole body.
    const engine::Bounds bounds = building.Require<PlacedObject>().BoxCollider().WorldBounds();
    return point.x > bounds.min.x && point.x < bounds.max.x && point.z > bounds.min.z && point.z < bounds.max.z;
}

/// Works the gravity gun and the crane of the building site.
class LandingPlay : public Play {
protected:
    // The first tap has to bring up the button that the second one needs, so call this while the
    // gravity gun is still put away.
    void TakeGravityGun() {
        Player().Tap("SwitchGravityGun");
        Player().Tap("SimpleGunButton");
    }

    // Leaves GrabButton held: the caller must release it to let the thing go. It aims at the
    // centre of the collider rather than at Position(), which for a building at rest lies at
    // ground level. A failed ASSERT_TRUE returns from this method only; the calling test runs on.
    void Grab(const Object& thing) {
        Player().Wait(0.5);
        LookAt(thing.Require<PlacedObject>().BoxCollider().WorldBounds().Center());
        Player().Hold("GrabButton");
        Player().Step();
        ASSERT_TRUE(Get<Code::UI::IGravityGunUI>().GGunModeService().MovingObject());
    }

    /// On the building site, seated in a crane with its boom raised.
    const MachineryCrane& WorkCrane() {
        // The order matters: the player has to sit in the truck before Switch hands him the
        // crane's controls, and the boom answers only in that mode. CraneMovesALoad uses the same
        // pushes and finds the jib at 6.5 and the boom at -40 degrees. The returned component
        // belongs to the truck, so it must not be used once the map is left.
        StartMap(MapType::Construction);
        const Vehicle& truck = PlaceVehicle("Crane", Yard + Vec3{0, 0, 4});
        StandBeside(truck);
        EnterVehicle(truck);
        Player().Wait(0.7);
        Player().Tap("Switch");
        Player().DragView({-250, 0});
        Player().HoldFor("Extend", 2);
        Player().PushFor("BoomStick", {0, 1}, 6);
        return truck.GetObject().Require<MachineryCrane>();
    }

    Object& PlaceUnderHook(const MachineryCrane& crane, const std::string& id) {
        // The hook's position with its height set to 0 is the ground point right below it. Call
        // this after the boom has been moved, or the building will not be under the hook when it
        // comes down.
        return *Get<IInventorySpawningService>()
                    .SpawnBuilding(id, engine::WithY(crane.HookPosition(), 0), {}, true)
                    ->GameObject();
    }

    /// Takes the building on the hook and lifts it about 3 m.
    void Hoist(const MachineryCrane& crane, const Object& house) {
        const auto& load = house.Require<PlacedObject>();
        // The marker has to appear within 2.1 s before the hook is lowered. Lowering then ends as
        // soon as the crane reports this very object as its load, compared by address, or fails
        // after 15 s. The last wait gives the load 2 s with no button held before a test reads its
        // position.
        Player().WaitUntil([&] { return load.GetLiftPointService()->HookPreviewShown(); }, 2.1, "the marker");
        Player().HoldUntil("HookDown", 15, [&] { return crane.Load() == &load; });
        Player().HoldFor("HookUp", 4);
        Player().Wait(2);
    }

    // With the offset of 4 used in WorkCrane, the truck stands at (0, 0, -16).
    static constexpr Vec3 Yard{0, 0, -20};
};

} // namespace

// The three cases differ in what is below the house and in what lets it go. In each one the house
// must end on the ground with the obstacle outside its footprint, and must not move when the
// obstacle goes away.
PLAY_WITH(LandingPlay, HousesComeToRest) {
    StartQuietTown();
    TakeGravityGun();

    {
        SCOPED_TRACE("the gravity gun lets a house go over a van");
        // The player stands at z = -36 and the house is spawned at z = -16, so he works from 20 m
        // away. The next case uses 12 m.
        Teleport({-8, 0, -36});
        Object& house = Spawn(InventoryTabType::Buildings, "Cottage", Vec3(-8, 0, -16));
        CloseInventory();
        Grab(house);
        // The held house follows the view, so aiming 9 m above its origin lifts it.
        LookAt(house.Position() + Vec3(0, 9, 0));
        Player().Wait(1);
        // Without this height the house would hardly fall, and the checks below could pass on a
        // house that never left the ground.
        ASSERT_GT(house.Position().y, 3);
        // The van goes on the ground point below the house while the house is still held, so the
        // fall starts with the van in its way.
        Vehicle& van = PlaceVehicle("Van", Horizontal(house.Position()), 90);
        Player().Wait(1);
        Player().Release("GrabButton");
        Player().Wait(SettleTime);
        Player().Shot("HousesComeToRest-1-beside-the-van");
        EXPECT_TRUE(Rests(house));
        EXPECT_NEAR(house.Position().y, GroundLevel, Resting);
        EXPECT_FALSE(IsUnder(house, van.GetObject().Position())) << "it came down beside the van";
        // With the van gone, a house that had been leaning on it would sink or tip, so the height
        // is measured a second time.
        van.Remove();
        Player().Wait(1);
        EXPECT_NEAR(house.Position().y, GroundLevel, Resting);
        // The town is kept for the next case, which spawns its own cottage only 8 m from here.
        house.Require<PlacedObject>().Remove();
    }
    {
        SCOPED_TRACE("the gravity gun lets a house go over the player");
        Teleport({-8, 0, -36});
        Object& house = Spawn(InventoryTabType::Buildings, "Cottage", Vec3(-8, 0, -24));
        CloseInventory();
        Grab(house);
        LookAt(house.Position() + Vec3(0, 12, 0));
        Player().Wait(1);
        ASSERT_GT(house.Position().y, 3);
        Player().Release("GrabButton");
        // One step lets the release be taken in before the player moves. Were the house still
        // held, it would go with him instead of falling.
        Player().Step();
        // He lands 1 m from the point below the house's origin, while the house itself is still in
        // the air above him.
        Teleport(Horizontal(house.Position()) + Vec3(1, 0, 0));
        Player().Wait(SettleTime);
        Player().Shot("HousesComeToRest-2-beside-the-player");
        EXPECT_TRUE(Rests(house));
        EXPECT_NEAR(house.Position().y, GroundLevel, Resting);
        EXPECT_FALSE(IsUnder(house, HeroPosition()));
        EXPECT_LT(HeroPosition().y, 0.1f) << "he stands on the ground, not on the house";
        // He walks 6 m off, and the house must stay where it is without him beside it.
        WalkTo(HeroPosition() + Vec3(0, 0, -6));
        Player().Wait(1);
        EXPECT_NEAR(house.Position().y, GroundLevel, Resting);
    }

    SCOPED_TRACE("the crane sets a house down on a van");
    // The town's objects were referenced only inside the blocks above, so no reference to them is
    // left when the map goes.
    QuitToMenu();
    const MachineryCrane& crane = WorkCrane();
    const Object& house = PlaceUnderHook(crane, "Grocery");
    Hoist(crane, house);
    // The house hangs from the hook at this moment, so the van is put on the ground beneath it, as
    // in the first case.
    Vehicle& van = PlaceVehicle("Van", Horizontal(house.Position()), 90);
    Player().Wait(1);
    Player().Tap("Unhook");
    Player().Wait(SettleTime);
    Player().Shot("HousesComeToRest-3-crane");
    EXPECT_TRUE(Rests(house));
    EXPECT_NEAR(house.Position().y, GroundLevel, Resting);
    EXPECT_FALSE(IsUnder(house, van.GetObject().Position()));
    van.Remove();
    Player().Wait(1);
    EXPECT_NEAR(house.Position().y, GroundLevel, Resting);
}

// In each case the save is made with the building off its resting height. After loading there must
// be exactly one building, at rest on the ground.
PLAY_WITH(LandingPlay, SavedWhileCarried) {
    {
        SCOPED_TRACE("a cafe with its furniture, on the crane");
        const MachineryCrane& crane = WorkCrane();
        Object& cafe = PlaceUnderHook(crane, "Cafe");
        for (const auto& [id, offset] : {std::pair("Table", Vec3(1, 0.5f, 0)), {"Chair", Vec3(-1, 0.5f, 0.8f)}})
            Get<IInventorySpawningService>().SpawnInterior(id, cafe.Position() + offset, {}, true);
        Player().Wait(2);
        // Offsets from the cafe are kept, not world positions, so they can still be compared after
        // the cafe has been lifted, saved and set down elsewhere.
        std::vector<Vec3> furnished;
        for (const Interior* piece : GetScene().FindAll<Interior>()) {
            ASSERT_TRUE(piece->GetObject().IsWithin(cafe));
            furnished.push_back(piece->GetObject().Position() - cafe.Position());
        }
        // The loop above asserts nothing when it finds no furniture, so the count is checked too.
        ASSERT_EQ(furnished.size(), 2u);
        Hoist(crane, cafe);
        ASSERT_GT(cafe.Position().y, 1.5f);
        SaveGame();

        LoadGame(MapType::Construction);
        Player().Wait(1);
        Player().Shot("SavedWhileCarried-1-cafe");
        // The objects from before the load must not be touched any more, so the cafe and its
        // furniture are found afresh in the loaded scene.
        const auto buildings = GetScene().FindAll<Building>();
        ASSERT_EQ(buildings.size(), 1u);
        const Object& loaded = buildings[0]->GetObject();
        EXPECT_TRUE(Rests(loaded));
        EXPECT_NEAR(loaded.Position().y, GroundLevel, Resting);
        const auto pieces = GetScene().FindAll<Interior>();
        ASSERT_EQ(pieces.size(), furnished.size());
        // Pieces may come back in another order, so each is matched against both saved offsets.
        // The table and the chair were spawned about 2.15 m apart (2 in x, 0.8 in z), so with a
        // tolerance of 0.3 m one piece cannot pass for both unless they moved together.
        for (const Interior* piece : pieces) {
            const Vec3 offset = piece->GetObject().Position() - loaded.Position();
            EXPECT_TRUE(piece->GetObject().IsWithin(loaded));
            EXPECT_TRUE(std::ranges::any_of(furnished, [&](Vec3 was) { return glm::distance(was, offset) < 0.3f; }))
                << "a piece of furniture stands at " << testing::PrintToString(offset) << " in the cafe";
        }
    }
    {
        SCOPED_TRACE("a cottage carried by the gravity gun");
        QuitToMenu();
        StartQuietTown();
        TakeGravityGun();
        Teleport({-8, 0, -36});
        Object& cottage = Spawn(InventoryTabType::Buildings, "Cottage", Vec3(-8, 0, -16));
        CloseInventory();
        Grab(cottage);
        LookAt(cottage.Position() + Vec3(0, 9, 0));
        Player().Wait(1);
        ASSERT_GT(cottage.Position().y, 1.5f);
        SaveGame();

        LoadGame();
        Player().Wait(1);
        Player().Shot("SavedWhileCarried-2-cottage");
        const auto buildings = GetScene().FindAll<Building>();
        ASSERT_EQ(buildings.size(), 1u);
        EXPECT_TRUE(Rests(buildings[0]->GetObject()));
        EXPECT_NEAR(buildings[0]->GetObject().Position().y, GroundLevel, Resting);
    }
    {
        SCOPED_TRACE("a bungalow carried a little into the meadow");
        // The aim is lowered by 0.05 m at a time up to 2 m, which makes about 40 tries of 0.2 s,
        // or 8 s at the longest.
        constexpr float Sunk = 0.25f, LowestAim = 2, AimStep = 0.05f;
        QuitToMenu();
        StartMap(MapType::Meadow);
        RemovePopulation();
        TakeGravityGun();
        Teleport({5, 0, -40});
        Object& bungalow = Spawn(InventoryTabType::Buildings, "Bungalow", Vec3(5, 0, -18));
        CloseInventory();
        Grab(bungalow);
        // Aimed a little low, the gun holds it partly in the ground; deeper, loading would lift it anyway.
        const Vec3 aim = bungalow.Require<PlacedObject>().BoxCollider().WorldBounds().Center();
        // The aim point was fixed before the loop, so each step lowers it by a known amount
        // instead of chasing the sinking house. If the house never gets deep enough the loop still
        // ends, and the next assertion fails.
        for (float lower = 0; bungalow.Position().y > GroundLevel - Sunk && lower < LowestAim; lower += AimStep) {
            LookAt(aim - Vec3(0, lower, 0));
            Player().Wait(0.2);
        }
        ASSERT_LT(bungalow.Position().y, GroundLevel - Sunk);
        // Together with the line above, this keeps the saved height between -0.5 and -0.25.
        ASSERT_GT(bungalow.Position().y, GroundLevel - 0.5f);
        SaveGame();

        LoadGame(MapType::Meadow);
        Player().Wait(1);
        const auto buildings = GetScene().FindAll<Building>();
        ASSERT_EQ(buildings.size(), 1u);
        LookAt(Horizontal(buildings[0]->BoxCollider().WorldBounds().Center()));
        Player().Shot("SavedWhileCarried-3-bungalow");
        EXPECT_TRUE(Rests(buildings[0]->GetObject()));
        // Measured at the bottom of the collider, not at the origin as in the other cases.
        EXPECT_NEAR(buildings[0]->BoxCollider().WorldBounds().min.y, GroundLevel, Resting) << "it stands on the meadow";
    }
}

// The fighter has to die while falling, so its height is asserted both before the release and just
// before the damage.
PLAY_WITH(LandingPlay, FighterKilledInTheAir) {
    constexpr double LetGoFor = 0.3;
    /// It sinks out of sight once it has been dead for 4 s, counting from before the view turns to it.
    constexpr double Dead = 3, Sample = 0.1;
    StartQuietTown();
    TakeGravityGun();
    Teleport({-8, 0, -36});
    Object& fighter = *Get<IInventorySpawningService>().SpawnEnemy("Thug", {-8, 0, -30}, {}, false, true);
    ASSERT_TRUE(fighter.Get<BotEnemyFollower>());
    Grab(fighter);
    LookAt(fighter.Position() + Vec3(0, 4, 0));
    Player().Wait(1);
    ASSERT_GT(fighter.Position().y, 2.5f);
    Player().Release("GrabButton");
    Player().Wait(LetGoFor);
    // At 9.81 m/s², 0.3 s of free fall costs about 0.44 m, so from 2.5 m it should still be near 2
    // m up.
    ASSERT_GT(fighter.Position().y, 1) << "it is still in the air";
    fighter.Require<Damagable>().TakeDamage(1000);
    ASSERT_FALSE(fighter.Require<BotEnemyFollower>().IsAlive());
    LookAt(Horizontal(fighter.Position()));

    // The lowest height is sampled about 30 times over 3 s. The final height alone would miss a
    // body that dipped below the ground and came back up.
    float lowest = fighter.Position().y;
    for (double dead = 0; dead < Dead; dead += Sample) {
        Player().Wait(Sample);
        lowest = std::min(lowest, fighter.Position().y);
    }
    Player().Shot("FighterKilledInTheAir");
    EXPECT_NEAR(fighter.Position().y, GroundLevel, 0.05f) << "it lies on the ground";
    EXPECT_GT(lowest, GroundLevel - 0.05f) << "it never went through the ground";
}

// The van is saved on the very spot where the player starts, after he has stepped 8 m aside. Once
// loaded, he must be within 3 m of that spot yet outside the van's footprint.
TEST_F(Play, StartBesideASavedCar) {
    StartQuietTown();
    const Vec3 start = HeroPosition();
    Teleport(start + Vec3(8, 0, 0));
    PlaceVehicle("Van", start);
    Player().Wait(1);
    SaveGame();

    LoadGame();
    Player().Wait(2);
    Player().Shot("StartBesideASavedCar");
    const auto vans = GetScene().FindAll<Vehicle>();
    ASSERT_EQ(vans.size(), 1u);
    // His object is active on foot and inactive in a seat, as the last check of this test shows.
    EXPECT_TRUE(Hero().GetObject().ActiveSelf()) << "he is on foot";
    const engine::Bounds van = vans[0]->BoxCollider().WorldBounds();
    EXPECT_FALSE(HeroPosition().x > van.min.x && HeroPosition().x < van.max.x && HeroPosition().z > van.min.z &&
                 HeroPosition().z < van.max.z)
        << "he stands beside it, not in it";
    EXPECT_LT(glm::distance(HeroPosition(), start), 3);
    // This point is 4 m to the van's left. Reaching it on foot first means that he boards by
    // walking up, not by having been loaded in the seat.
    WalkTo(start - vans[0]->GetObject().Right() * 4.0f);
    EnterVehicle(*vans[0]);
    EXPECT_FALSE(Hero().GetObject().ActiveSelf()) << "the seat takes him once he walks into it";
}

} // namespace support
