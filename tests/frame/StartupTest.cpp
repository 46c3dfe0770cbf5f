/*
 * Follows the game's state machine through scene loads, with the curtain in front, the ticking
 * stopped meanwhile and a way back to the menu when a load fails. Scenes for the tests are defined
 * as JSON in the content store, so they need no files. The last two tests restart the game with
 * developer keys, an option that unlocks the reset key and that the scene with developer
 * components also runs under.
 */
#include "engine/host/DataFolder.h"
#include "engine/host/Preferences.h"
#include "engine/ui/Canvas.h"
#include "frame/startup/LoadingCurtain.h"
#include "frame/states/GameStateMachine.h"
#include "frame/states/Tickable.h"
#include "support/game/Play.h"

namespace {

using namespace Code::Infrastructure;
using namespace testing;

class Startup : public support::Play {
protected:
    // Entering the state only begins a load in general, so callers wait for the scene or the state
    // they expect. Only a load of the active scene is over when this returns.
    void Load(std::string scene) { Get<GameStateMachine>().Enter<LoadSceneState, std::string>(std::move(scene)); }
    void DefineScene(const std::string& name, std::string json) {
        GetEngine().GetContent().Define("Scenes/" + name, engine::Scene::Kind, std::move(json));
    }
};

struct Counter final : Code::Logic::ITickable {
    void Tick() override { ++ticks; }
    int ticks = 0;
};

TEST_F(Startup, TheActiveSceneIsNotLoadedAgainAndAFadeNeverHidesALaterCurtain) {
    // Throws away the events of the startup, so that the check further down sees only those that
    // this load causes.
    TakeEvents();
    Load("Menu");
    EXPECT_TRUE(Get<GameStateMachine>().IsIn<GameLoopState>());
    // The scene's first frames, which are slow, are drawn behind the whole curtain.
    const auto& curtain = Get<LoadingCurtain>().GetObject().Require<engine::CanvasGroup>();
    Player().Step(3);
    EXPECT_EQ(curtain.Alpha(), 1);
    Player().Wait(0.5);
    // Half a second later the fade is under way, which is the moment the second half of the test
    // needs.
    EXPECT_THAT(curtain.Alpha(), AllOf(Gt(0), Lt(1)));
    EXPECT_THAT(TakeEvents(), IsEmpty());

    Get<LoadingCurtain>().Show();
    // Long enough for the interrupted fade to have run out, had it not been stopped by Show.
    Player().Wait(2);
    EXPECT_EQ(curtain.Alpha(), 1);
}

TEST_F(Startup, ServicesAreNotTickedDuringALoad) {
    Counter counter;
    Get<GameStateMachine>().GetGameLoopState().AddTickable(counter);
    DefineScene("Empty", "{}");
    Load("Empty");
    Player().WaitUntil([&] { return Get<GameStateMachine>().IsIn<GameLoopState>(); }, 1);
    // The count is still zero on the step that brings the game loop back. From then on each step
    // gives one tick.
    EXPECT_EQ(counter.ticks, 0);
    Player().Step(3);
    EXPECT_EQ(counter.ticks, 3);
}

TEST_F(Startup, ASceneThatCannotBeLoadedLeadsBackToTheMenu) {
    // The scene exists, but its Camera has a field that the component doesn't know. Missing is
    // defined nowhere, so the two names cover a scene that isn't found and one that can't be
    // built.
    DefineScene("Broken", R"({"children": {"Thing": {"components": {"Camera": {"typo": 1}}}}})");
    for (const char* scene : {"Missing", "Broken"}) {
        Load(scene);
        WaitForScene("Menu");
        // Exactly one error for each failed load, and it must name the scene.
        EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr(scene)));
        EXPECT_TRUE(Player().CanTap("NewGame"));
    }
}

TEST_F(Startup, TheResetKeyWipesProgressOnlyWithDeveloperKeys) {
    for (const bool developerKeys : {false, true}) {
        _options.developerKeys = developerKeys;
        // The option is set before the restart, so that the game starts with it.
        Restart();
        const auto& folder = GetEngine().Get<engine::DataFolder>();
        // Says what the key deletes when developer keys are on. Map files are judged by their
        // prefix: the one for Menu goes, the one for Meadow stays.
        const std::map<std::string, bool> isWiped{{"QuestsData.json", true},
                                                  {"IndicatorsData.json", true},
                                                  {"MapsData.json", true},
                                                  {"Menu_SavedMapData.json", true},
                                                  {"ConsumablesData.json", false},
                                                  {"Meadow_SavedMapData.json", false},
                                                  {"Bootstrap_InteriorData.json", true}};
        for (const auto& [file, wiped] : isWiped)
            folder.Write(file, "");

        Player().PressKey("D");

        for (const auto& [file, wiped] : isWiped)
            EXPECT_EQ(!folder.Read(file), wiped && developerKeys) << file;
        // A missing entry reads as 0, so a session number other than 0 shows that the preferences
        // were left alone.
        EXPECT_EQ(engine::Preferences(folder).GetInt("CurrentSession") == 0, developerKeys);
    }
}

TEST_F(Startup, DeveloperComponentsWorkWhereASceneCarriesThem) {
    _options.developerKeys = true;
    Restart();
    DefineScene("Lab", R"({"children": {
        "Target": {"position": [5, 0, 0], "components": {"GizmoDrawer": {}, "Test": {"_worldUI": "Help"}}},
        "Twin": {"components": {"GizmoDrawer": {}}},
        "Watcher": {"components": {"TestRotation": {"_target": "Target"}}},
        "Help": {"components": {"Text": {}, "ControlsHelper": {}}}}})");
    Load("Lab");
    WaitForScene("Lab");

    // Two objects carry a GizmoDrawer, and the second doesn't outlast the load.
    EXPECT_EQ(GetScene().Find("Twin"), nullptr);
    // The watcher stands at the origin and the target at x = 5, so facing it means looking along
    // (1, 0, 0).
    EXPECT_THAT(GetScene().Find("Watcher")->Forward(), support::IsNear({1, 0, 0}));
    const auto& label = *GetScene().Find("Help")->Components().front();
    // The help text starts hidden, and F1 shows it.
    EXPECT_FALSE(label.Enabled());
    Player().PressKey("F1");
    EXPECT_TRUE(label.Enabled());
}

} // namespace
