/*
 * Tests the crane, which marks, lifts, carries and drops crates, and checks the panels of several
 * vehicles for overlapping controls. The Crane fixture boards a truck and taps Switch, so its
 * tests begin in working mode and a second tap returns to driving. Crates come from the inventory
 * spawning service at ground height and are picked up once they lie below the hook. The later
 * crane tests follow a load through removal of the truck, saving, a house and a second crane.
 */
#include "actors/machinery/CraneObjectPlatform.h"
#include "actors/machinery/MachineryCrane.h"
#include "actors/vehicles/Vehicle.h"
#include "engine/physics/Collider.h"
#include "engine/ui/Control.h"
#include "engine/ui/Placement.h"
#include "frame/helpers/LayersData.h"
#include "frame/input/IInputService.h"
#include "support/game/Play.h"
#include "ui/machinery/MachineryPanel.h"
#include "world/moving/HookPreview.h"
#include "world/spawning/InventorySpawningService.h"

namespace {

using namespace Code::Logic;
using engine::Object;
using engine::Vec2;
using engine::Vec3;
using support::IsNear;

const Vec3 Apron{-70, 0, 0};

/// The player at the working controls of a crane.
class Crane : public support::Play {
protected:
    void SetUp() override {
        Play::SetUp();
        StartMap(MapType::Airport);
        _truck = PlaceVehicle("Crane", Apron);
        _crane = _truck->GetObject().Require<MachineryCrane>();
        Board(*_truck);
        // The switch belongs to the vehicle's panel, so the player has to be seated before it is
        // tapped.
        Player().Tap("Switch");
    }

    void Board(const Vehicle& vehicle) {
        StandBeside(vehicle);
        EnterVehicle(vehicle);
    }

    // The height of the position is dropped, so a call with HookPosition puts the crate on the
    // ground right under the hook.
    PlacedObject& CrateAt(Vec3 position) {
        return Get<Code::Services::IInventorySpawningService>()
            .SpawnInterior("Crate", engine::WithY(position, 0), {}, true)
            ->Require<PlacedObject>();
    }

    std::size_t Markers() { return GetScene().FindAll<HookPreview>().size(); }

    engine::Ref<Vehicle> _truck;
    engine::Ref<MachineryCrane> _crane;
};

TEST_F(Crane, MarksWhatIsInReachUntilThePlayerLeaves) {
    // Of the four crates, those at 12 and 6 metres are marked. The one at 14 is out of reach, and
    // the one at 8 cannot be moved. Shifting the first to 15 metres leaves one marker.
    const PlacedObject& leaving = CrateAt(Apron + Vec3{12, 0, 0});
    CrateAt(Apron + Vec3{-6, 0, 0});
    CrateAt(Apron + Vec3{-14, 0, 0});
    CrateAt(Apron + Vec3{0, 0, -8}).SetMovableObject(false);
    Player().Wait(2.1);
    EXPECT_EQ(Markers(), 2u);
    leaving.GetObject().SetPosition(Apron + Vec3{15, 0, 0});
    // The markers follow with a delay while the crane is manned, but must be gone one step after
    // the player leaves.
    Player().Wait(2.1);
    EXPECT_EQ(Markers(), 1u);
    LeaveVehicle();
    Player().Step();
    EXPECT_EQ(Markers(), 0u);
}

TEST_F(Crane, AGroundedHookGoesNoLowerAndHoldsTheBoom) {
    const Object& boom = *_truck->GetObject().Find("Boom");
    // The boom starts at its lowest, so a second of pushing down must leave it unturned.
    Player().PushFor("BoomStick", {0, -1}, 1);
    EXPECT_LT(engine::AngleBetween(boom.LocalRotation(), engine::Quat()), 0.2f);
    Player().PushFor("BoomStick", {0, 1}, 1);
    Player().HoldFor("HookDown", 8);
    EXPECT_NEAR(_crane->HookPosition().y, 0.18f, 0.05f);
    // The hook now rests on the ground. Lowering the boom would press it through, so the hook's
    // height must not change.
    Player().PushFor("BoomStick", {0, -1}, 1);
    EXPECT_NEAR(_crane->HookPosition().y, 0.18f, 0.05f);

    Player().Hold("HookUp");
    Player().Wait(1);
    EXPECT_NEAR(_crane->HookPosition().y, 1, 0.07f);
    // HookUp is still held, so the two buttons cancel out to 0.
    Player().Hold("HookDown");
    EXPECT_EQ(Get<Code::Services::IInputService>().GetMachineryInput().CraneHookInput, 0);
}

TEST_F(Crane, TakesALoadOnlyInWorkingModeAndLetsItGoWhenRemoved) {
    // Goes back to driving mode. The crate under the hook is then marked, but not taken even after
    // three seconds; one step in working mode is enough to load it.
    Player().Tap("Switch");
    const engine::Ref crate = CrateAt(_crane->HookPosition());
    Player().Wait(3);
    ASSERT_EQ(Markers(), 1u);
    EXPECT_FALSE(_crane->Load());
    Player().Tap("Switch");
    Player().Step();
    ASSERT_EQ(_crane->Load(), crate.Get());
    // Raises the load clear of the ground before the drive.
    Player().PushFor("BoomStick", {0, 1}, 3);

    // It hangs on through a drive, and while nobody is at the controls.
    Player().Tap("Switch");
    DriveTo(*_truck, Apron + Vec3{8, 0, 40}, 40);
    BrakeToAStop(*_truck);
    LeaveVehicle();
    Player().Wait(4);
    EXPECT_GT(crate->GetObject().Position().y, 3);
    EXPECT_LT(glm::length(engine::Horizontal(crate->GetObject().Position() - _crane->HookPosition())), 0.3f);

    _truck->Remove();
    Player().Wait(2);
    // The reference turns false if the crate is destroyed, so this shows that the load outlives
    // its crane.
    ASSERT_TRUE(crate);
    EXPECT_TRUE(crate->MovableObject() && crate->RemovableObject());
    EXPECT_NEAR(crate->BoxCollider().WorldBounds().min.y, 0, 0.05f);
    EXPECT_FALSE(GetScene().FindFirst<CraneObjectPlatform>());
}

TEST_F(Crane, ALoadThatHasDippedIntoTheGroundIsLeftOnTopOfItAndLoadedThere) {
    const engine::Ref crate = CrateAt(_crane->HookPosition());
    Player().WaitUntil([&] { return _crane->Load(); }, 3, "the pick-up");
    LeaveVehicle();
    Teleport(Apron + Vec3{20, 0, 0});
    // A kinematic truck stays where it is put, so it can be held 8 metres down and drag its load
    // below the ground.
    _truck->EnableKinematicRigidbody();
    _truck->GetObject().SetPosition(Apron + Vec3{0, -8, 0});
    Player().Wait(2);
    ASSERT_LT(crate->GetObject().Position().y, -5);
    // Saved while the load is still underground. Removing the truck and loading the save are two
    // separate ways back up, and both must end at height 0.
    SaveGame();
    _truck->Remove();
    Player().Step();
    EXPECT_NEAR(crate->GetObject().Position().y, 0, 0.2f);

    LoadGame(MapType::Airport);
    const auto& furniture = Get<Code::Services::IInventorySpawningService>().PersistentInterior();
    ASSERT_EQ(furniture.size(), 1u);
    EXPECT_NEAR(furniture[0]->GameObject()->Position().y, 0, 0.2f);
}

// What hangs on the hook meets nothing, and the solver would squeeze it out of a house through the ground.
TEST_F(Crane, ALoadLetGoInsideAHouseIsSetDownBesideIt) {
    using Code::StaticData::LayersData;
    const engine::Ref crate = CrateAt(_crane->HookPosition());
    Player().WaitUntil([&] { return _crane->Load(); }, 3, "the pick-up");
    Object& shed = GetScene().Create("Shed");
    shed.SetLayer(LayersData::LayerMaskByType(Code::StaticData::LayerType::Building));
    // The shed is 4 metres high and centred at 2, so it reaches from the ground to 4 and encloses
    // the hanging crate.
    shed.SetPosition(engine::WithY(crate->GetObject().Position(), 2));
    shed.Add<engine::BoxCollider>().SetSize({6, 4, 6});
    Player().Tap("Unhook");
    Player().Wait(2);
    const engine::Bounds footprint = crate->BoxCollider().WorldBounds();
    EXPECT_FALSE(footprint.Overlaps(shed.Require<engine::BoxCollider>().WorldBounds()));
    EXPECT_NEAR(footprint.min.y, 0, 0.05f);
}

TEST_F(Crane, ALoadCanStillBeReleasedAfterAnotherCranesWas) {
    const auto hookACrate = [&](const MachineryCrane& crane) {
        CrateAt(crane.HookPosition());
        Player().WaitUntil([&] { return crane.Load(); }, 3, "the pick-up");
    };
    hookACrate(*_crane);
    LeaveVehicle();
    // The first crane keeps its load while the second one, 40 metres off, picks up and releases
    // its own. That release must not use up or disable the first crane's.
    const Vehicle& other = PlaceVehicle("Crane", Apron + Vec3{0, 0, 40});
    Board(other);
    Player().Tap("Switch");
    hookACrate(other.GetObject().Require<MachineryCrane>());
    Player().Tap("Unhook");
    LeaveVehicle();

    Board(*_truck);
    // Working mode does not carry over to a new ride, so it is switched on again before Unhook.
    Player().Tap("Switch");
    Player().Tap("Unhook");
    EXPECT_FALSE(_crane->Load());
}

TEST(MachineryPanel, ASticksStrongerAxisCountsInFull) {
    // The stronger axis becomes a full 1 or -1 and the other 0; on a tie x wins, so (0.5, 0.5)
    // gives (1, 0). A push of 0.2 counts, one of 0.19 does not.
    const std::pair<Vec2, Vec2> cases[]{
        {{-0.9f, 0.3f}, {-1, 0}}, {{0.5f, 0.5f}, {1, 0}}, {{0.1f, -0.2f}, {0, -1}}, {{0.15f, 0.19f}, {0, 0}}};
    for (const auto& [stick, direction] : cases)
        EXPECT_EQ(Code::UI::MachineryPanel::Quantise(stick), direction) << stick.x << ", " << stick.y;
}

using VehiclePanels = support::Play;

TEST_F(VehiclePanels, NoTwoControlsOverlapOnAnyScreen) {
    StartMap(MapType::Airport);
    const auto expectApart = [&] {
        // The sizes cover 4:3, 21:9 and 16:9. The step after each change lets the layout follow
        // before the areas are measured.
        for (const glm::ivec2& size : {glm::ivec2{1024, 768}, {2520, 1080}, {1280, 720}}) {
            Player().SetScreenSize(size);
            Player().Step();
            std::vector<std::pair<std::string, engine::Area>> shown;
            for (engine::Control* control : GetScene().FindAll<engine::Control>()) {
                if (!Player().IsShown(*control))
                    continue;
                EXPECT_TRUE(Player().CanTap(*control)) << control->GetObject().Path();
                const engine::Area area = engine::Placement::Of(control->GetObject()).Bounds();
                // Each control is compared with those found before it, so every pair is tested
                // once.
                for (const auto& [name, other] : shown)
                    EXPECT_TRUE(area.Intersection(other).IsEmpty())
                        << name << " and " << control->GetObject().Name() << " at " << size.x;
                shown.emplace_back(control->GetObject().Name(), area);
            }
            // Without a minimum the check would pass on a screen that shows nothing.
            EXPECT_GE(shown.size(), 4u);
        }
    };
    for (const char* id : {"Gunship", "Jet", "Crane", "Excavator", "MiniLoader"}) {
        SCOPED_TRACE(id);
        Vehicle& vehicle = PlaceVehicle(id, Apron);
        StandBeside(vehicle);
        EnterVehicle(vehicle);
        expectApart();
        // Machinery has a second layout, the working one, which has no Gas pedal. The pick-up
        // event is raised by hand, so no load is needed for it.
        if (vehicle.GetObject().Get<MachineryVehicle>()) {
            MachineryCrane::PickedUpObject.Raise();
            Player().PressKey("Q");
            EXPECT_FALSE(Player().IsShown("Gas"));
            expectApart();
        }
        vehicle.Remove();
        Player().Step();
    }
}

} // namespace
