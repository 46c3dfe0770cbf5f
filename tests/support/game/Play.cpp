/*
 * Starts the whole game for a test and takes it through menus, maps, ads and restarts by tapping
 * as a player would. Restart builds the engine, the driver and the game in that order and waits
 * for the menu; the other steps assume that the screen they tap on is already showing. The data
 * folder and the seed outlast a restart, while the recorded events do not.
 */
#include "support/game/Play.h"

#include "actors/bots/BotCharacterBase.h"
#include "actors/traffic/BotCar.h"
#include "engine/navigation/Navigation.h"
#include "frame/startup/LoadingCurtain.h"
#include "frame/startup/SceneLoader.h"
#include "frame/states/GameStateMachine.h"
#include "frame/staticdata/StaticDataService.h"

namespace support {

using namespace Code::Infrastructure;
using Code::Logic::MapType;
using Code::Services::IStaticDataService;

namespace {
constexpr double LongestLoadSeconds = 30;
constexpr double LongestAdSeconds = 5;
/// One for the ad's outcome, one for the next ad's load.
constexpr int FramesAfterAd = 2;
} // namespace

void Play::SetUp() {
    _options.dataFolder = _folder.Path();
    Restart();
}

void Play::TearDown() {
    // Stopping first means that errors logged while the game shuts down fail the test too.
    Stop();
    EXPECT_THAT(_log.errors, testing::IsEmpty());
}

// The driver refers to the engine, so the engine goes last. It also works when nothing has been
// started, as on the first Restart.
void Play::Stop() {
    _eventsSubscription.Reset();
    _driver.reset();
    _engine.reset();
}

void Play::Restart() {
    Stop();
    _engine = std::make_unique<engine::Engine>(ContentRoots(), _seed);
    _driver = std::make_unique<Driver>(*_engine);
    Code::AssembleGame(*_engine, _options);
    _engine->Get<engine::Navigation>().SetRepeatable(true);

    _events.clear();
    // Subscribed before the wait for the menu, so that reports made while it loads are recorded.
    _eventsSubscription = StandIns().Reports().Reported.Subscribe([this](const auto& name, const auto& parameters) {
        _events.push_back(parameters.empty() ? name : name + " " + parameters);
    });
    WaitForScene(MenuSceneName);
}

void Play::WaitForScene(const std::string& name) {
    const auto arrived = [&] {
        // The scene's name alone is not enough: the game must also have entered its loop and the
        // curtain must be gone before taps make sense.
        return GetScene().ActiveName() == name && Get<GameStateMachine>().IsIn<GameLoopState>() &&
               !Get<LoadingCurtain>().GetObject().ActiveSelf();
    };
    Player().WaitUntil(arrived, LongestLoadSeconds, "the scene " + name);
}

void Play::StartMap(MapType map) {
    ChooseNewMap(map);
    WaitForScene(Get<IStaticDataService>().MapsStaticData().GetMapData(map)->SceneName);
}

// Returns without waiting for the map to load. Fallowmere starts for free, and any other map plays
// an ad first.
void Play::ChooseNewMap(MapType map) {
    Player().Tap("NewGame");
    Player().Tap("List/" + Get<IStaticDataService>().MapsStaticData().GetMapData(map)->ID());
    if (map == MapType::Fallowmere) {
        Player().Tap("PlayFree");
    } else {
        Player().Tap("PlayForAd");
        WatchAd();
    }
}

void Play::StartQuietTown() {
    StartMap();
    RemovePopulation();
}

void Play::RemovePopulation() {
    for (auto* bot : GetScene().FindAll<Code::Logic::BotCharacterBase>())
        bot->Remove();
    for (auto* car : GetScene().FindAll<Code::Logic::BotCar>())
        car->Remove();
    Player().Step();
}

void Play::LoadSavedMap(MapType map) {
    const auto& data = *Get<IStaticDataService>().MapsStaticData().GetMapData(map);
    Player().Tap("LoadGame");
    Player().Tap("List/" + data.ID());
    Player().Tap("LoadSave");
    WaitForScene(data.SceneName);
}

void Play::QuitToMenu() {
    Player().Tap("MenuButton");
    Player().Tap("QuitButton");
    Player().Tap("QuitPopup/Confirm");
    WaitForScene(MenuSceneName);
}

void Play::WatchAd() {
    // The ad must be seen to start, or the wait for its end would succeed at once.
    WaitForAd(true);
    WaitForAd(false);
    Player().Step(FramesAfterAd);
}

void Play::CloseAd() {
    WaitForAd(true);
    Player().Tap("CloseAd");
    Player().Step(FramesAfterAd);
}

// Waits for the ad to appear or to go, depending on the flag, and throws after 5 s.
void Play::WaitForAd(bool showing) {
    Player().WaitUntil([&] { return StandIns().IsAdShowing() == showing; }, LongestAdSeconds,
                       showing ? "an ad" : "the end of the ad");
}

} // namespace support
