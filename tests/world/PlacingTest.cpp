/*
 * Exercises placing, listing, tinting and removing objects in the sandbox, along with the
 * navigation rebuilds that go with them. Most tests put a shop or sofas around Site through the
 * spawning service, point a camera of their own at a spot and then ask a detector or service what
 * it makes of the view. Detectors and the remove mode are created and ticked by hand, so their
 * results can be read without waiting for the game. Where an effect needs frames to show, the
 * player is stepped or made to wait before the check.
 */
#include "actors/navigation/BakingNavMeshService.h"
#include "actors/navigation/NavMeshSourceTagRoot.h"
#include "engine/navigation/NavSurface.h"
#include "engine/navigation/Navigation.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "frame/helpers/LayersData.h"
#include "frame/staticdata/ColorStaticData.h"
#include "frame/staticdata/StaticDataService.h"
#include "ui/inventory/InventoryWindow.h"
#include "world/SandboxTest.h"
#include "world/placing/SpawnSurfaceDetector.h"
#include "world/removing/InventoryRemoveModeService.h"

namespace {

using namespace Code::Logic;
using Code::StaticData::LayersData;
using Code::StaticData::LayerType;
using engine::Object;
using engine::Vec3;
using support::IsNear;
using testing::ElementsAre;
using testing::SizeIs;

class Placing : public support::SandboxTest {
protected:
    /// Takes the view over with a camera of its own.
    void Aim(Vec3 from, Vec3 to) {
        // Earlier eyes stay in the scene, so tests that aim several times rely on the newest
        // camera being the one in use.
        Object& eye = GetScene().Create("Eye");
        eye.SetPosition(from);
        eye.LookAt(to);
        eye.Add<engine::Camera>();
    }
};

TEST_F(Placing, APlacedThingHoldsBackTheNextForASecond) {
    const auto& window = Get<Code::UI::InventoryWindow>();
    Spawn(Code::UI::InventoryTabType::Interior, "Sofa");
    struct Try {
        float turn, wait;
        int placed;
        bool barred;
    };
    for (const auto& [turn, wait, placed, barred] :
         {Try{160, 0.75f, 1, true}, {0, 0.2f, 2, false}, {-320, 0, 2, true}}) {
        SCOPED_TRACE(placed);
        Player().DragView({turn, 0}, 0.1);
        Player().Wait(wait);
        // If the ghost had no room, a refused tap would say nothing about the recharge, so the
        // test stops here.
        ASSERT_TRUE(window.GhostFits());
        Player().Tap("Spawn");
        EXPECT_THAT(Spawning().PersistentInterior(), SizeIs(placed));
        EXPECT_EQ(Player().IsShown("Recharge"), barred);
    }
}

TEST_F(Placing, TheGhostStandsOnWhatIsAimedAt) {
    Shop();
    Interior& ghost = Sofa({0, 50, 0});
    ghost.SetupPreview();
    const Vec3 size = ghost.BoxCollider().Size();
    SpawnSurfaceDetector detector(GetEngine());
    // Starts away from zero, so the zero found below shows that the detector writes the position
    // even while it has no collider to fit.
    Vec3 position{1};
    EXPECT_FALSE(detector.HasAvailableSpaceAtPosition(position));
    EXPECT_THAT(position, IsNear({}));
    detector.SetCollider(ghost.BoxCollider());

    struct Case {
        const char* what;
        Vec3 from, to, stands;
        bool fits;
    };
    // The sloping aims drop 3 m over 4 m, a ray of 5 m, so its horizontal share is 4/5. Moving the
    // ghost back along the ray by its own height therefore shifts it 0.8 of that height towards
    // the camera.
    const float back = 0.8f * size.y;
    // Positions are relative to Site, so the sky's fallback is (0, -200, 0) in the world, as 20
    // cancels Site's z of -20. At the wall the ghost stays on the ground with half its depth
    // between its centre and the outer face at -5.1. The last case stands at x = 5 in a room that
    // reaches to about 6, which leaves too little width for the sofa.
    for (const Case& aim : {Case{"sky", {0, 9, 0}, {0, 50, 1}, {0, -200, 20}, false},
                            Case{"ground", {12, 3, -4}, {12, 0, 0}, {12, 0, -back}, true},
                            Case{"wall", {0, 2, -12}, {0, 2, 0}, {0, 0, -5.1f - size.z / 2}, true},
                            Case{"roof", {0, 7.5f, -4}, {0, 4.5f, 0}, {0, 4.5f, -back}, true},
                            Case{"floor", {0, 3.04f, -4}, {0, 0.04f, 0}, {0, 0.04f, -back}, true},
                            Case{"floor by a wall", {5, 3.04f, -4}, {5, 0.04f, 0}, {5, 0.04f, -back}, false}}) {
        Aim(Site + aim.from, Site + aim.to);
        EXPECT_EQ(detector.HasAvailableSpaceAtPosition(position), aim.fits) << aim.what;
        EXPECT_THAT(position - Site, IsNear(aim.stands, 0.15f)) << aim.what;
    }

    // Goes back to the ground aim that fitted above, so the obstacle alone can be the cause of a
    // refusal.
    Aim(Site + Vec3(12, 3, -4), Site + Vec3(12, 0, 0));
    Object& obstacle = GetScene().Create("Obstacle");
    obstacle.SetPosition(Site + Vec3(12, 0.5f, -1));
    // Even a trigger takes up room here, until its tag or its layer exempts it.
    obstacle.Add<engine::BoxCollider>().SetTrigger(true);
    EXPECT_FALSE(detector.HasAvailableSpaceAtPosition(position));
    obstacle.SetTag("Interactor");
    EXPECT_TRUE(detector.HasAvailableSpaceAtPosition(position));
    // The tag is cleared first, so the layer has to earn the exemption by itself.
    obstacle.SetTag("");
    obstacle.SetLayer(LayersData::LayerMaskByType(LayerType::Hittable));
    EXPECT_TRUE(detector.HasAvailableSpaceAtPosition(position));
}

TEST_F(Placing, ABuildingIsTurnedToTheCameraInQuarterTurns) {
    // The heading is rounded to the nearest quarter and the given 180 is added, modulo 360: 44
    // rounds to 0 and gives 180, 46 rounds to 90 and gives 270, 170 rounds to 180 and gives 0, 280
    // rounds to 270 and gives 90. The downward pitch of 20 has no influence.
    for (const auto& [heading, angle] : {std::pair{0.0f, 180}, {44, 180}, {46, 270}, {90, 270}, {170, 0}, {280, 90}}) {
        Aim({}, engine::Euler(20, heading, 0) * engine::axis::Forward);
        EXPECT_EQ(Spawning().GetBuildingSpawnAngle(180), angle) << heading;
    }
}

TEST_F(Placing, OnlyWhatIsToBeSavedAndStillThereIsListed) {
    // An ID from another category is refused just like an unknown one, and neither leaves anything
    // in the lists.
    EXPECT_FALSE(Spawning().SpawnBuilding("Sofa", Site, {}, true));
    EXPECT_FALSE(Spawning().SpawnVehicle("Nothing", Site, {}, true));
    // The last argument says whether the object is to be saved; with false the chair exists but
    // stays out of the list, which is why three are counted below and not four.
    Spawning().SpawnInterior("Chair", Site + Vec3(10, 0, 0), {}, false);
    Building& shop = Shop();
    // One sofa stands inside the shop, the next on its roof at 4.5 m and the third 10 m to the
    // side, so only the first two depend on the building.
    Sofa();
    Sofa(Site + Vec3(0, 4.5f, 0));
    Interior& outside = Sofa(Site + Vec3(-10, 0, 0));
    EXPECT_THAT(Spawning().PersistentInterior(), SizeIs(3));

    shop.Remove();
    EXPECT_THAT(Spawning().PersistentBuildings(), SizeIs(0));
    // The building leaves its list at once, whereas the furniture in and on it is looked at after
    // two frames. Only the sofa outside survives.
    Player().Step(2);
    EXPECT_THAT(Spawning().PersistentInterior(), ElementsAre(&outside));
    outside.Remove();
    EXPECT_THAT(Spawning().PersistentInterior(), SizeIs(0));
}

TEST_F(Placing, RoomAheadOfThePlayerIsFound) {
    Teleport(Site);
    EXPECT_TRUE(Spawning().CanSpawnObject(InventoryObjectType::Interior, "Chair"));
    EXPECT_TRUE(Spawning().CanSpawnObject(InventoryObjectType::Building, "Grocery"));
    // A sofa 9 m along z is clear of the spot tried for the chair; the one at 3 m takes that room
    // away.
    Sofa(Site + Vec3(0, 0, 9));
    EXPECT_TRUE(Spawning().CanSpawnObject(InventoryObjectType::Interior, "Chair"));
    Sofa(Site + Vec3(0, 0, 3));
    EXPECT_FALSE(Spawning().CanSpawnObject(InventoryObjectType::Interior, "Chair"));
    EXPECT_FALSE(Spawning().CanSpawnObject(InventoryObjectType::Interior, "Nothing"));
}

TEST_F(Placing, EveryPieceOfFurnitureStaysStanding) {
    const auto& catalogue = Get<Code::Services::IStaticDataService>().InventoryStaticData();
    for (const auto& item : catalogue.InteriorDatas) {
        auto& piece = Spawning().SpawnInterior(item.ID, Site, {}, true)->Require<Interior>();
        // Gives physics time to topple or push the piece; one that is unstable or sunk into the
        // ground would drift more than the 5 cm allowed.
        Player().Wait(0.3);
        EXPECT_THAT(piece.GetObject().Position(), IsNear(Site, 0.05f)) << item.ID;
        EXPECT_THAT(piece.Body().Mass(), testing::AllOf(testing::Ge(50), testing::Le(150))) << item.ID;
        piece.Remove();
        // The next piece goes on the same spot, so the removal gets a frame to take effect first.
        Player().Step();
    }
}

TEST_F(Placing, RemoveModeTintsOneRemovableObjectAtATime) {
    // Any drawn colour but the default counts as a tint, and only the first slot of one renderer
    // is read. This suits objects whose first material is normally drawn in the default colour.
    const auto isTinted = [](const PlacedObject& placed) {
        return placed.GetObject().GetInChildren<engine::MeshRenderer>()->DrawnMaterial(0).baseColor != engine::Color();
    };
    const auto aimAt = [&](Vec3 point) { Aim(point + Vec3(0, 0.5f, -8), point + Vec3(0, 0.5f, 0)); };
    InventoryRemoveModeService mode(GetEngine());
    Building& shop = Shop();
    Interior& sofa = Sofa(Site + Vec3(10, 0, 0));
    // A second sofa of the same kind shows that the tint belongs to one object and does not spread
    // through shared materials.
    Interior& twin = Sofa(Site + Vec3(14, 0, 0));

    aimAt(sofa.GetObject().Position());
    mode.Tick();
    EXPECT_EQ(mode.RemovableObject(), &sofa);
    EXPECT_TRUE(isTinted(sofa));
    EXPECT_FALSE(isTinted(twin));
    aimAt(Site);
    // Moving the aim to the shop must clear the sofa's tint in the same tick that picks the new
    // object.
    mode.Tick();
    EXPECT_EQ(mode.RemovableObject(), &shop);
    EXPECT_FALSE(isTinted(sofa));
    mode.Exit();
    EXPECT_FALSE(isTinted(shop));
    // The camera still points at the shop, so losing this flag is the only reason for it not to be
    // picked again.
    shop.SetRemovableObject(false);
    mode.Tick();
    EXPECT_FALSE(mode.RemovableObject());
}

TEST_F(Placing, TheRemovalTintKeepsSeeThroughPartsSeeThroughAndGoesWithoutATrace) {
    const engine::Color red = Code::StaticData::ColorStaticData::RedSelectionMaterialColor();
    // Collects one colour for each material slot of each mesh renderer, in a steady order, so that
    // lists taken before, during and after the tint can be compared slot by slot.
    const auto colours = [](const Object& object) {
        std::vector<engine::Color> all;
        for (const engine::Renderer* renderer : object.GetAllInChildren<engine::Renderer>())
            if (dynamic_cast<const engine::MeshRenderer*>(renderer))
                for (std::size_t slot = 0; slot < renderer->SharedMaterials().size(); ++slot)
                    all.push_back(renderer->DrawnMaterial(slot).baseColor);
        return all;
    };
    engine::Content& content = GetEngine().GetContent();
    // The alpha 66 is hexadecimal, 102 of 255 or 0.4, so the glass is expected to turn red at 0.4
    // while the opaque paint turns fully red.
    content.Define("Glass", "material", R"({"color": "#3399E666", "transparent": true})");
    content.Define("Paint", "material", R"({"color": "#1ACC4DFF"})");
    content.Define(
        "Cabinet", "template",
        R"({"extends": "Furniture/Wardrobe", "components": {"MeshRenderer": {"materials": ["Paint", "Glass"]}}})");
    InventoryRemoveModeService mode(GetEngine());
    Object& wardrobe = GetScene().Instantiate("Cabinet", Site + Vec3(10, 0, 0));
    // The cabinet does not come from the spawning service, so it is marked as removable by hand.
    wardrobe.Require<PlacedObject>().SetRemovableObject(true);
    Player().Step();
    const std::vector<engine::Color> own = colours(wardrobe);
    // Without a see-through slot the loop below would pass without ever checking that alpha is
    // kept.
    ASSERT_TRUE(std::ranges::any_of(own, [](engine::Color c) { return c.a < 1; })) << "nothing to see through";

    Aim(wardrobe.Position() + Vec3(0, 1, -8), wardrobe.Position() + Vec3(0, 1, 0));
    mode.Tick();
    ASSERT_EQ(mode.RemovableObject(), wardrobe.Get<PlacedObject>());
    const std::vector<engine::Color> tinted = colours(wardrobe);
    ASSERT_EQ(tinted.size(), own.size());
    for (std::size_t k = 0; k < own.size(); ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(tinted[k], own[k].a == 1 ? red : red.WithAlpha(own[k].a));
    }
    // Looks past the cabinet, so the tick has to give back exactly the colours it had before.
    Aim(Site + Vec3(-10, 1, -8), Site + Vec3(-10, 1, 20));
    mode.Tick();
    EXPECT_EQ(colours(wardrobe), own);
}

TEST_F(Placing, RequestsDuringARebuildLeadToOneMore) {
    auto& baking = Get<IBakingNavMeshService>();
    auto& surface = *GetScene().FindFirst<engine::NavSurface>();
    // Counts the frames spent rebuilding within a window of 90, which must be long enough for two
    // rebuilds in a row, or the doubled count below would come out short.
    const auto framesOfRebuilding = [&] {
        int frames = 0;
        for (int frame = 0; frame < 90; ++frame, Player().Step())
            frames += surface.IsRebuilding();
        return frames;
    };
    baking.BakeSurfaceAsync();
    // A request only schedules the work; the surface is not yet rebuilding when the call returns.
    EXPECT_FALSE(surface.IsRebuilding());
    const int one = framesOfRebuilding();
    EXPECT_GT(one, 0);

    // The first request starts one rebuild and the other three merge into a single follow-up,
    // hence twice the frames of one and not four times.
    for (int request = 0; request < 4; ++request)
        baking.BakeSurfaceAsync();
    EXPECT_EQ(framesOfRebuilding(), 2 * one);

    baking.BakeSurfaceAsync();
    baking.BakeSurfaceAsync();
    // Setting the surface drops both the request under way and the one waiting behind it, so no
    // frame is spent rebuilding.
    baking.SetNavMeshSurface(surface);
    EXPECT_EQ(framesOfRebuilding(), 0);
}

TEST_F(Placing, ABlockingRebuildShowsAtOnce) {
    const auto corners = [&] {
        // The path runs 24 m straight through the spot where the shop stands, so it gains corners
        // as soon as navigation knows about the building.
        const Vec3 across{12, 0, 0};
        return GetEngine().Get<engine::Navigation>().CalculatePath(Site - across, Site + across).corners.size();
    };
    Shop();
    // No frame has passed since the shop was placed, so this path still ignores it.
    const std::size_t before = corners();
    dynamic_cast<BakingNavMeshService&>(Get<IBakingNavMeshService>()).BakeSurface();
    EXPECT_GT(corners(), before);
}

TEST_F(Placing, ATagRootRegistersOnlyGroundAndScenery) {
    auto& root = Shop().GetObject().Add<NavMeshSourceTagRoot>();
    // Three leftover entries show that Collect replaces the contents of the list: it must end with
    // one source, not four.
    std::vector<NavMeshSource> sources(3);
    root.AddMeshes();
    NavMeshSourceTagRoot::Collect(sources);
    ASSERT_THAT(sources, SizeIs(1));
    EXPECT_EQ(sources[0].mesh, root.GetObject().Find("Floor")->Require<engine::MeshRenderer>().SharedMesh());
    root.RemoveMeshes();
    NavMeshSourceTagRoot::Collect(sources);
    EXPECT_THAT(sources, SizeIs(0));
}

TEST_F(Placing, TheTownsFurnitureIsShownOnlyNearThePlayer) {
    const Object& house = *GetScene().Find("OpenHouse");
    // The limit lies at 50 m: 52 hides the furniture and 48 shows it again. The wait of a second
    // leaves time for the distance to be noticed.
    for (const float distance : {52.0f, 48.0f}) {
        Teleport(house.Position() + Vec3(distance, 0, 0));
        Player().Wait(1);
        EXPECT_EQ(house.Find("Furniture")->ActiveSelf(), distance < 50);
    }
}

} // namespace
