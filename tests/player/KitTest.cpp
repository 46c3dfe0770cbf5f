/*
 * Checks the parts of the kit that need no gunfight: damage by zone and the remains a death
 * leaves, timed actions, bound keys and axes, and volume settings. The tests run on the plain Play
 * fixture and define the templates and data they need as JSON. They then call the kit directly and
 * let game time pass in steps or waits before looking at the result.
 */
#include "support/game/Play.h"

#include "engine/audio/Audio.h"
#include "player/kit/damage/Character.h"
#include "player/kit/input/GameSettings.h"
#include "player/kit/input/InputSettings.h"
#include "player/kit/utils/ComponentExtensions.h"
#include "player/kit/utils/GWKAudio.h"
#include "player/kit/utils/GWKDebug.h"
#include "player/kit/utils/LevelCache.h"

namespace support {
namespace {

using namespace Gunwright;
using testing::ElementsAre;

using Kit = Play;

TEST_F(Kit, DamageIsScaledByZoneArmourAndDifficultyAndDeathLeavesRemains) {
    engine::Content& content = GetEngine().GetContent();
    content.Define("Bit", "template", "{}");
    // Two Bits are expected in the end: one from deathObjects and one from deathDrops, where
    // dropOnlyOnePickup allows a single drop. The null entry must not be taken for that drop.
    content.Define("Guard", "template", R"({"layer": "Character",
        "components": {"Character": {"armorType": "Medium", "currentHealth": 100, "spawnObjectsDelay": 1, "destroyBodyDelay": 5,
            "deathObjects": ["Bit"], "deathDrops": [null, "Bit", "Bit"], "dropOnlyOnePickup": true}},
        "children": {"Head": {"components": {"DamagePoint": {"damageModifier": 2}}}}})");
    auto& guard = GetScene().Instantiate("Guard").Require<Character>();
    auto& head = *guard.GetObject().GetInChildren<DamagePoint>();
    int pains = 0;
    const auto listening = guard.OnPain.Subscribe([&] { ++pains; });
    Player().Step();

    guard.TakeDamage({25});
    // A negative hit is ignored and does not heal: 100 less the 16 that 25 becomes through Medium
    // armour is 84.
    guard.TakeDamage({-5});
    EXPECT_EQ(guard.CurrentHealth(), 84);
    GameSettings::Of(GetEngine()).DifficultyLevel = EDifficultyLevel::Extreme;
    // The zone doubles 20 to 40, and armour and the Extreme level bring that down to 13, so 84
    // becomes 71.
    head.TakeDamage({20});
    EXPECT_EQ(guard.CurrentHealth(), 71);
    // Both real hits came without a step between them, yet pain is raised once.
    EXPECT_EQ(pains, 1);

    head.TakeDamage({500});
    EXPECT_FALSE(head.IsAlive());
    EXPECT_EQ(head.GetObject().Layer(), GetEngine().Layers().IndexOf("IgnoreRaycast"));
    // The remains wait for spawnObjectsDelay, so there is nothing at the moment of death. The body
    // itself stays for 5 seconds, which keeps the guard reference usable after the wait below.
    EXPECT_EQ(GetScene().Find("Bit"), nullptr);
    Player().Wait(1.5);
    EXPECT_EQ(std::ranges::count(LevelCache::Cache(GetEngine()).Children(), "Bit", &engine::Object::Name), 2);
    guard.OnRespawn();
    EXPECT_FALSE(guard.IncrementHealth(1));
}

TEST_F(Kit, TimersRunTheirActionsAndClearUpAfterThemselves) {
    using namespace ComponentExtensions;
    engine::Object& thing = GetScene().Create("Thing");
    int counted = 0, endless = 0;
    // Kept in a shared pointer because StopLoopedAction finds the loop by the very action it was
    // started with.
    const auto forever = std::make_shared<Action>([&] { ++endless; });
    RunActionAsLoop(thing, std::make_shared<Action>([&] { ++counted; }), 0.1f, 3);
    RunActionAsLoop(thing, forever, 0.3f);
    HideGameObjectOnTime(thing, 0.5f, 0.6f);
    // What the call returns is destroyed with its half second still to run, so the waits below
    // also cover a timer that is cut short.
    HideGameObject(GetScene().Create("Gone"), 0.5f).Destroy();
    GWKAudio::PlayClipAtPoint(GetEngine(), GetEngine().GetContent().Load<engine::Sound>("Sounds/Jump"), {});
    const engine::Ref marker = GWKDebug::CreatePrimitive(GetEngine(), PrimitiveType::Cube, {}, 1.5f, 1, {});
    Player().Wait(1);
    // Hidden at 0.5 for 0.6 seconds, the thing is due back at 1.1, between the two looks at it.
    EXPECT_FALSE(thing.ActiveSelf());
    StopLoopedAction(thing, forever);
    Player().Wait(1);
    EXPECT_TRUE(thing.ActiveSelf());
    EXPECT_EQ(counted, 3);
    // The first run comes at once and the others at 0.3, 0.6 and 0.9, before the loop is stopped
    // at 1. The run at 0.9 shows that a loop goes on while its object is hidden.
    EXPECT_EQ(endless, 4);
    EXPECT_FALSE(marker);
    EXPECT_THAT(LevelCache::Cache(GetEngine()).Children(), testing::IsEmpty());
}

TEST_F(Kit, KeysAndAxesRaiseTheActionsBoundToThem) {
    GetEngine().GetContent().Define("InputSettings", "data", R"({
        "axesDatabase": [{"name": "Lean", "type": "Mixed", "customKeys": [{"negativeKey": "Q", "positiveKey": "E"}]}],
        "actionDatabase": [{"name": "Peek", "type": "Mixed", "keys": ["P"], "actionAxes": [{"axisName": "Lean"}]}]})");
    auto& input = GetEngine().Get<engine::Input>();
    input.SetDeveloperKeys(true);
    InputSettings& settings = InputSettings::Of(GetEngine());
    std::string heard;
    // Declared after the string its handlers write to, so the bindings end before the string does.
    engine::Subscriptions bound;
    bound += settings.BindAction("Peek", EActionEvent::Down, [&] { heard += "down "; });
    bound += settings.BindAction("Peek", EActionEvent::Press, [&] { heard += "held "; });
    bound += settings.BindActionAxis("Peek", EAxisState::NegativeUp, [&] { heard += "back "; });
    const auto hold = [&](std::initializer_list<engine::Key> keys, bool down) {
        for (const engine::Key key : keys)
            input.SetKey(key, down);
        // Two frames tell an event that comes once from one that repeats while a key is held.
        for (int frame = 0; frame < 2; ++frame) {
            Player().Step();
            settings.RunActions();
            settings.RunActionAxis();
        }
    };
    hold({"Q", "E"}, true);
    // With both keys of the axis down the negative one wins.
    EXPECT_EQ(settings.GetAxis("Lean"), -1);
    hold({"Q", "E"}, false);
    hold({"P"}, true);
    // The axis gives down and held, letting go gives back, and the key P gives down and two helds.
    EXPECT_EQ(heard, "down held back down held held ");

    EXPECT_FALSE(settings.GetAction("Dance", EActionEvent::Down));
    EXPECT_EQ(settings.GetAxis("Roll"), 0);
    EXPECT_THAT(TakeErrors(), ElementsAre("Action Dance Not Found!", "Axis Roll Not Found."));
}

TEST_F(Kit, OnlyAChangedVolumeReachesTheMixer) {
    engine::Mixer& mixer = GetEngine().Get<engine::Audio>().GetMixer();
    GameSettings& settings = GameSettings::Of(GetEngine());
    // Written past the settings to a value they do not hold. Setting 0, which they already have,
    // must leave it at -3; a call that always reached the mixer would overwrite it.
    mixer.SetVolume("SFXVolume", -3);
    settings.SetVolume(EVolumeType::SFX, 0);
    EXPECT_EQ(mixer.Volume("SFXVolume"), -3);
    settings.SetVolume(EVolumeType::SFX, -12);
    EXPECT_EQ(mixer.Volume("SFXVolume"), -12);
}

} // namespace
} // namespace support
