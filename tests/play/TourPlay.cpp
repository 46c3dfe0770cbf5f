/*
 * Walks through the maps, photographs them and the game's windows, and checks that the edges hold
 * and that a frame stays cheap to draw. Tour handles one map: it counts a frame's triangles, sends
 * a pedestrian walking, visits the stops in order and then pushes against the edge on four sides.
 * The Show methods step through menu, windows, vehicle panels and mishaps, each starting from the
 * screen that earlier steps left. A second play compares pictures drawn with and without hidden
 * things left out.
 */
#include "engine/physics/Physics.h"
#include "engine/render/Rendering.h"
#include "player/character/PlayerCharacter.h"
#include "player/character/PlayerComponents.h"
#include "player/damage/Damagable.h"
#include "support/game/Play.h"

namespace {

using namespace engine;
using Code::Logic::MapType;
using support::Play;
using Tab = Code::UI::InventoryTabType;

class TourPlay : public Play {
protected:
    // Leaves the map running, so a caller that wants another map has to quit first.
    void Tour(MapType map) {
        const std::string name = fmt::format("Tour-{}", EnumName(map));
        SCOPED_TRACE(name);
        StartMap(map);
        Player().Shot(name + "-start");
        ExpectFewTriangles();
        PhotographFromTheAir(name + "-air");
        ExpectAPedestrianToWalk();

        const std::vector<Object*>& stops = GetScene().Find("Tour")->Children();
        for (std::size_t index = 0; index < stops.size(); ++index) {
            const Vec3 stop = stops[index]->Position();
            // Stops 2, 5, 8 and so on are photographed from 30% of the way there: between 0 and 10
            // that is 3.
            if (index % 3 == 2) {
                LookAt(stop + axis::Up);
                WalkTo(glm::mix(HeroPosition(), stop, 0.3f));
                Player().Shot(fmt::format("{}-{}", name, stops[index]->Name()));
            }
            WalkTo(stop);
            // WalkTo may bring him to the right spot on the wrong level, so the height is checked
            // by itself.
            EXPECT_NEAR(HeroPosition().y, stop.y, 1) << stops[index]->Name();
        }
        for (const float heading : {0, 90, 180, 270})
            ExpectTheEdgeToHold(heading);
    }

    /// Waits for what pops up or slides in.
    void Show(std::string_view name) {
        Player().Wait(0.5);
        Player().ShotAtEverySize(name);
    }

    void ShowAfter(const support::Target& control, std::string_view name) {
        Player().Tap(control);
        Show(name);
    }

    void ShowTheMenu() {
        Show("Menu");
        ShowAfter("LoadGame", "LoadGame");
        Player().Tap("Back");
        ShowAfter("NewGame", "NewGame");
        Player().Tap("List/Airport");
        ShowAfter("PlayForAd", "Ad");
        CloseAd();
        Player().Tap("Back");
    }

    void ShowTheWindows() {
        Show("OnFoot");
        ShowAfter("GunButton", "Armed");
        Player().Tap("SwitchGravityGun");
        ShowAfter("SimpleGunButton", "GravityGun");
        ShowAfter("QuestsButton", "Quests");
        SelectItem(Tab::Buildings, "Lookout");
        AimGhostAt(HeroPosition() + axis::Forward * 12.0f);
        Show("Inventory");
        ShowAfter("RemoveMode", "RemoveMode");
        ShowAfter("MenuButton", "MapMenu");
        ShowAfter("SaveButton", "Save");
        Player().Tap("SavePopup/Cancel");
        Player().Tap("MenuButton");
        ShowAfter("QuitButton", "Quit");
        Player().Tap("QuitPopup/Cancel");
    }

    void ShowThePanels() {
        Vec3 place{-70, 0, -200};
        for (const char* id : {"Hatchback", "BubbleCopter", "Biplane", "MiniLoader", "Crane", "Excavator"}) {
            // The place moves on before it is used, so the vehicles stand 40 apart, from z = -160
            // to 40, and do not get in each other's way.
            const auto& vehicle = PlaceVehicle(id, place += axis::Forward * 40.0f);
            StandBeside(vehicle);
            EnterVehicle(vehicle);
            // A machine drives as a car does, and has controls of its own for its work.
            if (Player().CanTap("PlayerControlCanvas/Switch"))
                Player().Tap("PlayerControlCanvas/Switch");
            Show(id);
            LeaveVehicle();
        }
    }

    void ShowTheMishaps() {
        Hero().GetPlayerComponents().Damagable->TakeDamage(1000);
        Player().WaitFor("Revive");
        Show("Death");

        // Comes after the death screen, because the game has no ads from here on.
        _options.ads = sdk::AdSupply::For(sdk::AdsMode::None);
        Restart();
        Player().Tap("NewGame");
        Player().Tap("List/Airport");
        Player().WaitFor("PlayForAd");
        ShowAfter("PlayForAd", "FailedAd");
    }

    /// At every stop of the map's tour, looking four ways: leaving out what the scenery's blocks hide, and what casts
    /// shadows only out of sight, leaves the picture as it is.
    /// Returns the share of the triangles that were left out.
    float ExpectHiddenThingsToBeUnseen(MapType map) {
        SCOPED_TRACE(EnumName(map));
        StartMap(map);
        Rendering& rendering = GetEngine().Get<Rendering>();
        const auto capture = [&](bool leaveOutHidden) {
            // Put back to true after each picture, so that the plain Capture at the next place
            // leaves hidden things out again.
            rendering.LeaveOutHidden(leaveOutHidden);
            std::pair taken(rendering.Capture(), rendering.Counters().triangles);
            rendering.LeaveOutHidden(true);
            return taken;
        };
        int drawn = 0, all = 0;
        for (const Object* stop : GetScene().Find("Tour")->Children()) {
            for (const float heading : {0, 90, 180, 270}) {
                Teleport(stop->Position(), heading);
                // Once to draw the scenery's shadows for this place, which the next pictures keep.
                rendering.Capture();
                const auto [culled, culledTriangles] = capture(true);
                const auto [whole, wholeTriangles] = capture(false);
                std::size_t apart = 0;
                // Pixels must match exactly, as each one that differs counts. Both pictures are
                // taken to have the same size.
                for (std::size_t pixel = 0; pixel < whole.pixels.size(); ++pixel)
                    apart += culled.pixels[pixel] != whole.pixels[pixel];
                EXPECT_EQ(apart, 0u) << stop->Name() << " looking " << heading;
                EXPECT_LE(culledTriangles, wholeTriangles);
                drawn += culledTriangles;
                all += wholeTriangles;
            }
        }
        QuitToMenu();
        // With 60 drawn out of 100 the share is 0.4. The casts keep the division from being done
        // in integers, which would round 0.6 down to 0.
        return 1 - static_cast<float>(drawn) / static_cast<float>(all);
    }

private:
    /// Of a frame that follows another, as most do: the scenery's shadows are drawn anew only every few metres.
    void ExpectFewTriangles() {
        constexpr int Budget = 80000, PassersBy = 8000;
        Rendering& rendering = GetEngine().Get<Rendering>();
        // Tour has just taken a picture from here, so this is a following frame, whose count is
        // wanted.
        rendering.Capture();
        EXPECT_LT(rendering.Counters().triangles, Budget + PassersBy);
    }

    void PhotographFromTheAir(const std::string& name) {
        const Vec3 from{-70, 80, -130};
        GetEngine()
            .Get<Rendering>()
            .Photograph({GetScene().Find("World")}, {from, LookRotation(axis::Up * 20.0f - from)}, true)
            .WritePng(support::BuildFolder() / "shots" / (name + ".png"));
    }

    void ExpectAPedestrianToWalk() {
        constexpr auto WalkButton = "Interaction1";
        const Ref walker = Spawn(Tab::Characters, "Student", HeroPosition() + Vec3(4, 0, 6));
        CloseInventory();
        // Copied, because the pedestrian moves on and the distance is measured from here.
        const Vec3 start = walker->Position();
        LookAt(start + axis::Up);
        // The walk can end as soon as the button shows, before he reaches the pedestrian's spot.
        WalkTo(start, [&] { return Player().IsShown(WalkButton); });
        Player().WaitFor(WalkButton);
        Player().Tap(WalkButton);
        Player().WaitUntil([&] { return glm::distance(walker->Position(), start) > 3; }, 20, "the pedestrian's walk");
    }

    void ExpectTheEdgeToHold(float heading) {
        constexpr float AboveTheHills = 140, RunUp = 3;
        Physics& physics = GetEngine().Get<Physics>();
        const Vec3 outwards = Euler(0, heading, 0) * axis::Forward;
        // Cast from high above the origin, so that hills do not stop the ray before the wall at
        // the edge. value() throws if nothing is hit.
        const Vec3 wall = physics.Raycast({axis::Up * AboveTheHills, outwards}).value().point;
        // Goes 3 back from the wall and drops to the ground, which gives him room to run up.
        const Vec3 ground = physics.Raycast({wall - outwards * RunUp, axis::Down}).value().point;
        Teleport(ground, heading);
        Player().Push("JoystickCanvas/Stick", {0, 1});
        Player().Wait(1);
        // The stick is held throughout, so he meets the wall first running and then jumping.
        Player().Tap("JumpButton");
        Player().Wait(1.5);
        Player().ReleaseAll();
        // What is left between him and the wall, measured along the heading. From 0 to 2 passes; a
        // negative value would mean that he went through.
        EXPECT_THAT(glm::dot(wall - HeroPosition(), outwards), testing::FloatNear(1, 1)) << heading;
        // The ray begins 1 above him and reaches 1 below, so a hit means that there is still
        // ground under him.
        EXPECT_TRUE(physics.Raycast({HeroPosition() + axis::Up, axis::Down}, 2,
                                    GetEngine().GetContent().Layers().MaskOf({"Ground", "Environment"})))
            << heading;
    }
};

} // namespace

// The airport comes last and is not quit, because the windows and panels are shown on it. The
// mishaps end the play, as they kill the hero and restart the game without ads.
PLAY_WITH(TourPlay, TourOfTheMaps) {
    ShowTheMenu();
    for (const MapType map : {MapType::Fallowmere, MapType::Meadow, MapType::Construction}) {
        Tour(map);
        QuitToMenu();
    }
    Tour(MapType::Airport);
    Teleport(GetScene().Find("PlayerStart")->Position());
    ShowTheWindows();
    ShowThePanels();
    ShowTheMishaps();
}

PLAY_WITH(TourPlay, WhatTheSceneryHidesIsLeftOutUnseen) {
    // The town alone must save more than a tenth of its triangles; for the other maps the returned
    // share is ignored.
    EXPECT_GT(ExpectHiddenThingsToBeUnseen(MapType::Fallowmere), 0.1f);
    for (const MapType map : {MapType::Meadow, MapType::Construction, MapType::Airport})
        ExpectHiddenThingsToBeUnseen(map);
}
