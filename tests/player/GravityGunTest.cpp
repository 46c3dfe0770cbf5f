/*
 * Plays the gravity gun on real maps: grabs buildings, vehicles, furniture and bots, forces them
 * into awkward places and checks where they end up. Face sets the scene, and after that aiming,
 * holding GrabButton and turning the view do the carrying. Heights are mostly compared with
 * GroundAt, which ignores placed things. Several tests first assert that the object really was
 * sunk or lifted, since the final check would otherwise pass without proving anything.
 */
#include "player/Armed.h"

#include "actors/navigation/BakingNavMeshService.h"
#include "actors/vehicles/Vehicle.h"
#include "engine/physics/Physics.h"
#include "engine/render/effects/LineRenderer.h"
#include "frame/factories/GameFactory.h"
#include "frame/helpers/LayersData.h"
#include "frame/startup/CoroutineRunner.h"
#include "player/camera/PlayerCamera.h"
#include "player/damage/Damagable.h"
#include "player/damage/Ragdoll.h"
#include "world/moving/MovableObjectService.h"
#include "world/objects/PlacedObject.h"

namespace support {
namespace {

using namespace Code::Logic;
using Code::UI::InventoryTabType;
using engine::Vec3;
using engine::axis::Up;

/// Counts the rebuilds that are asked for.
struct CountingBaker final : IBakingNavMeshService {
    void SetNavMeshSurface(engine::NavSurface&) override {}
    // Nothing is baked, so the count shows the requests alone.
    void BakeSurfaceAsync() override { ++rebuilds; }

    int rebuilds = 0;
};

/// The player with the simple gravity gun in hand, facing something that he has placed.
class Grabbing : public Play {
protected:
    // The map has to be running before the hero's position is read. The inventory is closed after
    // spawning and a second is allowed for things to settle, because the aim is taken from where
    // the object is then. The object needs a PlacedObject with a box.
    engine::Object& Face(MapType map, InventoryTabType tab, const std::string& id) {
        StartMap(map);
        Player().Tap("SwitchGravityGun");
        Player().Tap("SimpleGunButton");
        engine::Object& thing = Spawn(tab, id, HeroPosition() + Vec3(0, 0, 11));
        CloseInventory();
        Player().Wait(1);
        AimAt(thing);
        return thing;
    }

    // Aims at the middle of the box, as an object's own position may lie at its base, level with
    // the ground.
    void AimAt(const engine::Object& thing) {
        LookAt(thing.Require<PlacedObject>().BoxCollider().WorldBounds().Center());
    }

    /// The height of the topmost ground there that is not part of something placed.
    float GroundAt(Vec3 place) {
        using namespace Code::StaticData;
        // The ray runs from 100 above the place to 100 below it, so ground further off in height
        // is not found.
        const auto hits = GetEngine().Get<engine::Physics>().RaycastAll({place + Up * 100.0f, -Up}, 200,
                                                                        LayersData::LayerByType(LayerType::Ground));
        for (const engine::RaycastHit& hit : hits)
            if (!hit.collider->GetObject().GetInParents<PlacedObject>())
                return hit.point.y;
        // A place off the map ends the test here instead of giving a height that later checks
        // would trust.
        throw std::logic_error("no ground");
    }

    IGGunModeService& Gun() { return Get<Code::UI::IGravityGunUI>().GGunModeService(); }
};

TEST_F(Grabbing, ABuildingIsGrabbedFromOutsideOnlyAndWithinSixtyMetres) {
    engine::Object& cottage = Face(MapType::Airport, InventoryTabType::Buildings, "Cottage");
    const auto reached = [&](Vec3 position) {
        cottage.SetPosition(position);
        AimAt(cottage);
        return Gun().DetectedMovableObject() != nullptr;
    };
    const Vec3 camera = HeroCamera().GetObject().Position();
    // With 15 of height, 57 ahead is about 58.9 from the camera and 66 is about 67.7, one on each
    // side of the limit of 60.
    EXPECT_TRUE(reached(camera + Vec3(0, 15, 57)));
    EXPECT_FALSE(reached(camera + Vec3(0, 15, 66)));

    // Sets the cottage down around the hero, so that he looks at its walls from within.
    cottage.SetPosition(engine::Horizontal(HeroPosition()) + Up * GroundAt(HeroPosition()));
    Player().Wait(0.5);
    LookAt(cottage.Position() + Vec3(0, 2.5f, 10));
    EXPECT_EQ(Gun().DetectedMovableObject(), nullptr);
}

TEST_F(Grabbing, ABuildingOrACarPushedIntoTheGroundComesToRestOnIt) {
    const struct {
        MapType map;
        InventoryTabType tab;
        const char* id;
        float depth;
    } cases[] = {{MapType::Fallowmere, InventoryTabType::Buildings, "Cottage", 1},
                 {MapType::Meadow, InventoryTabType::Buildings, "Cottage", 1},
                 {MapType::Fallowmere, InventoryTabType::Vehicles, "IceCreamVan", 0.5f}};
    for (const auto& [map, tab, id, depth] : cases) {
        SCOPED_TRACE(fmt::format("{} on {}", id, engine::EnumName(map)));
        Restart();
        const engine::Object& cottage = Face(map, tab, id);
        Player().Hold("GrabButton");
        // Looking at the ground 4 m ahead while holding drives the load down into it.
        LookAt(HeroPosition() + Vec3(0, 0, 4));
        Player().Wait(1);
        const Vec3 target = GetScene().Find("GGunTarget")->Position();
        // The gun's target has to stay on the surface even though the load reaches below it.
        EXPECT_NEAR(target.y, GroundAt(target), 0.01f);
        ASSERT_LT(cottage.Position().y, GroundAt(target) - depth);

        Player().Release("GrabButton");
        // A building is set down only 3 s after it is let go, so a shorter wait would catch it on
        // its way.
        Player().Wait(4);
        EXPECT_NEAR(cottage.Position().y, GroundAt(cottage.Position()), 0.1f);
    }
}

// The town hall is solid, and the solver would squeeze what is let go inside it out through the paving.
TEST_F(Grabbing, ACarLetGoInsideAHouseIsDrawnBackOutOfIt) {
    StartQuietTown();
    const engine::Bounds hall =
        GetScene().Find("World/Scenery/Square/TownHall/Walls")->Require<engine::Collider>().WorldBounds();
    // He starts 9 short of the hall's near wall and the van stands 5 ahead of him, so the walk
    // with the stick pushes it through.
    Teleport({hall.min.x + 5, 0, hall.min.z - 9});
    Player().Tap("SwitchGravityGun");
    Player().Tap("SimpleGunButton");
    const Vehicle& van = PlaceVehicle("IceCreamVan", HeroPosition() + Vec3(0, 0, 5));
    Player().Wait(1);
    AimAt(van.GetObject());
    Player().Hold("GrabButton");
    Player().PushFor("Stick", {0, 1}, 1);
    Player().Wait(0.5);
    // The van must be more than 1 past the wall before it is let go, or there would be nothing to
    // draw it out of.
    ASSERT_GT(van.GetObject().Position().z, hall.min.z + 1);

    Player().Release("GrabButton");
    Player().Wait(4);
    constexpr float Touching = 0.05f;
    // The hall is shrunk by 0.05 on each side, so a van that merely leans against the wall does
    // not count as inside.
    EXPECT_FALSE(van.BoxCollider().WorldBounds().Overlaps({hall.min + Touching, hall.max - Touching}));
    EXPECT_NEAR(van.GetObject().Position().y, GroundAt(van.GetObject().Position()), 0.1f);
}

TEST_F(Grabbing, ABotIsCarriedAndSurvivesBeingPushedIntoTheGroundButACorpseIsLeftLying) {
    for (const auto& [tab, id] :
         {std::pair(InventoryTabType::Characters, "Student"), {InventoryTabType::Allies, "Boxer"}}) {
        SCOPED_TRACE(id);
        Restart();
        const engine::Object& bot = Face(MapType::Meadow, tab, id);
        const engine::Object& hips = *bot.Find("Hips");
        // Reads the part's position anew for each look, so that the last one corrects for a limb
        // that has moved and for what the earlier turns left over.
        const auto grab = [&](const engine::Object& part) {
            for (int tries = 0; tries < 3; ++tries)
                LookAt(part.Position());
            Player().Hold("GrabButton");
        };
        grab(*bot.Find("Head"));
        ASSERT_TRUE(Gun().MovingObject());
        LookAt(HeroPosition() + Vec3(0, 5, 10));
        Player().Wait(1);
        EXPECT_GT(hips.Position().y, GroundAt(hips.Position()) + 2);

        LookAt(HeroPosition() + Vec3(0, 0, 4));
        Player().Wait(1);
        Player().Release("GrabButton");
        Player().Wait(3);
        // Allows hips from 0 to 1.2 above the ground: the bot may be standing or lying, but not
        // buried or hanging.
        EXPECT_NEAR(hips.Position().y, GroundAt(hips.Position()) + 0.6f, 0.6f);

        // A second bot is used, set to one side, so that the corpse is one that was never carried.
        const engine::Object& corpse = Spawn(tab, id, HeroPosition() + Vec3(6, 0, 8));
        CloseInventory();
        corpse.Require<Damagable>().TakeDamage(1000);
        Player().Wait(1);
        grab(*corpse.Find("Hips"));
        EXPECT_EQ(Gun().CurrentObject(), nullptr);
        Player().Release("GrabButton");
    }
}

TEST_F(Grabbing, APedestrianHeldByTheHeadIsNotLeftInThePaving) {
    const engine::Object& baker = Face(MapType::Fallowmere, InventoryTabType::Characters, "Baker");
    const engine::Object& hips = baker.Require<Ragdoll>().GetHips().GetObject();
    // Aims at head height, so that the body hangs below the grip and is the first to go into the
    // paving.
    LookAt(baker.Position() + Up * 1.6f);
    Player().Hold("GrabButton");
    LookAt(HeroPosition() + Vec3(0, 0, 4));
    Player().Wait(1);
    ASSERT_LT(hips.Position().y, -0.3f);
    Player().Release("GrabButton");
    Player().Wait(3);
    // Each limb is checked by its collider's centre, because hips that are clear of the paving say
    // nothing about the feet.
    for (const engine::Collider* limb : hips.GetAllInChildren<engine::Collider>())
        EXPECT_GT(limb->WorldBounds().Center().y, 0) << limb->GetObject().Name();
}

TEST_F(Grabbing, NothingIsCarriedOverTheEdgeOfTheWorld) {
    constexpr float Edge = 168;
    engine::Object& sofa = Face(MapType::Fallowmere, InventoryTabType::Interior, "Sofa");
    RemovePopulation();
    sofa.SetPosition({64, 0, 90});
    // Turned to 180, he faces the sofa 45 away, within the gun's reach of 60.
    Teleport({64, 0, 135}, 180);
    AimAt(sofa);
    Player().Hold("GrabButton");
    ASSERT_TRUE(Gun().MovingObject());
    // He now stands 3 short of the edge and looks well past it, which would carry the sofa out if
    // nothing held it back.
    Teleport({64, 0, Edge - 3});
    LookAt({64, 20, 220});
    Player().Wait(1);
    Player().Release("GrabButton");
    Player().Wait(5);
    EXPECT_LT(sofa.Position().z, Edge);
    // The five seconds are long enough for a sofa beyond the edge to have dropped far below this.
    EXPECT_GT(sofa.Position().y, -1);
}

TEST_F(Grabbing, TheGunComesBackAfterADeathAndClosesNoWindowToDoSo) {
    Face(MapType::Airport, InventoryTabType::Interior, "Sofa");
    Hero().GetObject().Require<Damagable>().TakeDamage(100);
    Player().Wait(1);
    EXPECT_EQ(HeldBy(Hero()), WeaponType::None);
    Player().Tap("ReviveButton");
    Player().Step(2);
    EXPECT_EQ(HeldBy(Hero()), WeaponType::GravityGun);

    OpenInventory();
    Player().Tap("QuestsButton");
    Player().Wait(0.5);
    const Vehicle& van = PlaceVehicle("Van", HeroPosition() + Vec3(-8, 0, 0));
    StandBeside(van);
    EnterVehicle(van);
    // The tap needs the quest window to be still open, so entering the van must not have closed
    // it. Closing it must not bring the gun back while he is driving.
    Player().Tap("Quests/Close");
    Player().Step(2);
    EXPECT_FALSE(Player().IsShown("GrabButton"));
    LeaveVehicle();
    Player().Step(2);
    EXPECT_EQ(HeldBy(Hero()), WeaponType::GravityGun);
}

TEST_F(Grabbing, TheTargetStaysOnTopOfAHill) {
    const engine::Object& sofa = Face(MapType::Meadow, InventoryTabType::Interior, "Sofa");
    Player().Hold("GrabButton");
    Vec3 hill(0);
    // Walks over the map in steps of (2, 0, 1) to the first ground at least 4 high. If there were
    // none, GroundAt would throw beyond the edge and end the search.
    while (GroundAt(hill) < 4)
        hill += Vec3(2, 0, 1);
    // A yaw of 63 points along (2, 0, 1), the way the search went, so he looks on over the hill.
    Teleport(hill + Up * GroundAt(hill), 63);
    LookAt(HeroPosition() + Vec3(2, 0, 1));
    Player().Wait(1);
    const Vec3 target = GetScene().Find("GGunTarget")->Position();
    EXPECT_GT(target.y, GroundAt(target) - 1);
    Player().Release("GrabButton");
    Player().Wait(1);
    EXPECT_NEAR(sofa.Position().y, GroundAt(sofa.Position()), 1);
}

TEST_F(Grabbing, PathsAreRebuiltOnceFiveSecondsAfterTheLastDrop) {
    const engine::Object& cottage = Face(MapType::Airport, InventoryTabType::Buildings, "Cottage");
    CountingBaker baker;
    // A gun service of its own, built round the counting baker, is driven directly, so the game's
    // own baker plays no part.
    GGunModeService gun(GetEngine(), Get<Code::Infrastructure::IGameFactory>(), baker,
                        Get<Code::Infrastructure::ICoroutineRunner>());
    gun.SetPlayer(Hero());
    for (int drop = 0; drop < 2; ++drop) {
        AimAt(cottage);
        ASSERT_TRUE(gun.DetectedMovableObject());
        gun.StartMovingObject();
        gun.FinishMovingObject();
        // After the second round 8 s have passed since the first drop but only 4 since the last. A
        // count of 0 shows that each drop starts the five seconds again; 1.1 s later, at 5.1,
        // exactly one rebuild is due for both.
        Player().Wait(4);
    }
    EXPECT_EQ(baker.rebuilds, 0);
    Player().Wait(1.1);
    EXPECT_EQ(baker.rebuilds, 1);
}

TEST_F(Grabbing, TheBeamRunsFromTheMuzzleToTheGripInTheColourItBeganWith) {
    const engine::Object& sofa = Face(MapType::Airport, InventoryTabType::Interior, "Sofa");
    const auto& beam = Hero().GetObject().Find("Beam")->Require<engine::LineRenderer>();
    Player().Hold("GrabButton");
    Player().Wait(1);
    ASSERT_EQ(beam.PositionCount(), 23);
    EXPECT_THAT(beam.GetPosition(0), IsNear(Hero().GetObject().Find("GravityGun/Muzzle")->Position(), 0.02f));
    // Point 20, not the last of the 23, is the one that lies at the grip.
    EXPECT_THAT(beam.GetPosition(20), IsNear(Gun().CurrentObject()->GetMovableObjectService().DraggingPoint(), 0.05f));

    const auto isBlue = [&] { return beam.ColorGradient().Evaluate(1).b > beam.ColorGradient().Evaluate(1).r; };
    // Changing the type in the middle of a grab must not recolour the beam; the new colour shows
    // only at the next grab.
    Gun().SetGravityGunType(GravityGunType::Pushing);
    Player().Step();
    EXPECT_TRUE(isBlue());
    Player().Release("GrabButton");
    // Gives the sofa time to come to rest, so that it is not aimed at while falling.
    Player().Wait(4);
    AimAt(sofa);
    Player().Hold("GrabButton");
    Player().Step();
    EXPECT_FALSE(isBlue());
}

} // namespace
} // namespace support
