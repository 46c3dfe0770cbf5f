#include "engine/host/DataFolder.h"
#include "engine/host/Preferences.h"
#include "frame/ads/AdsService.h"
#include "frame/lifecycle/AppResumeHandler.h"
#include "support/game/Play.h"
#include "ui/hud/GameWindowsCanvas.h"

namespace {

using namespace testing;
using Code::Logic::AppResumeHandler;
using Code::Services::IAdsService;
using Events = std::vector<std::string>;

/// Events of the placement "P".
Events From(std::string_view sdk, Events names) {
    // The doubled braces are escapes: "RV started" with an sdk of "X" becomes RV started
    // {"P":"X"}.
    for (std::string& name : names)
        name += fmt::format(R"( {{"P":"{}"}})", sdk);
    return names;
}

// It is Referable so that a test can pass itself as the owner of a reward, which is paid as long
// as the owner lives.
class Ads : public support::Play, public engine::Referable {
protected:
    IAdsService& Service() { return Get<IAdsService>(); }
    sdk::AdSupply& Supply() { return StandIns().Supply(); }
    std::string ReportsFile() {
        // Throws if the file is not there, so a test that expects a report cannot pass on an empty
        // string.
        return GetEngine().Get<engine::DataFolder>().Read(sdk::LocalReports::FileName).value();
    }

    void RestartWith(sdk::AdSupply supply) {
        // The supply must be in the options before the restart, since the ad networks start up
        // with the game. Events from the start are then thrown away, so a test sees its own.
        _options.ads = supply;
        Restart();
        Player().Step(2);
        TakeEvents();
        Get<Code::UI::GameWindowsCanvas>().Show();
    }

    void PassRealSeconds(double seconds) {
        // The whole time goes by in one frame, and the steps after it give the services a chance
        // to act on it.
        GetEngine().RunFrame(seconds);
        Player().Step(3);
    }

    bool InterstitialIsGranted() {
        // Asking has an effect: a true answer means that the countdown is running and an
        // interstitial will follow.
        Service().RequestInterstitial("P");
        return Player().IsShown("AdCountdown");
    }
};

TEST_F(Ads, ARewardIsPaidOnlyForAnAdWatchedToItsEnd) {
    enum Course { Watched, Closed, Failed, NotShown };
    struct Case {
        sdk::AdSupply supply;
        std::string resumeType;
        Course course;
        int rewards;
        Events events;
    };
    const sdk::AdSupply online, offline{.connected = false};
    // The resume type is compared with its case: "launcher" pays and "Launcher" does not. When the
    // mediated network cannot load or there is no connection, the offline one steps in. It reports
    // an ad closed early as skipped, while the mediated one reports nothing more.
    const Case cases[] = {
        {online, "RecentApps", Watched, 1, From("Applovin", {"RV started", "RV completed"})},
        {online, "launcher", Watched, 1, From("Applovin", {"RV started", "RV completed"})},
        {online, "Launcher", Watched, 0, From("Applovin", {"RV started", "RV skipped relaunched app"})},
        {online, "None", Closed, 0, From("Applovin", {"RV started"})},
        {{.showFails = true}, "None", Failed, 0, From("Applovin", {"RV failed"})},
        {{.mediationLoads = false}, "None", Watched, 1, From("Playgap", {"RV started", "RV completed"})},
        {offline, "None", Watched, 1, From("Playgap", {"RV started", "RV completed"})},
        {offline, "Launcher", Watched, 0, From("Playgap", {"RV started", "RV skipped relaunched app"})},
        {offline, "None", Closed, 0, From("Playgap", {"RV started", "RV skipped"})},
        {{.connected = false, .showFails = true}, "None", Failed, 0, From("Playgap", {"RV failed"})},
        {{.connected = false, .offlineInitializes = false}, "None", NotShown, 0, {}},
        {sdk::AdSupply::For(sdk::AdsMode::None), "None", NotShown, 0, {}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(&test - cases);
        RestartWith(test.supply);
        StandIns().Activity().resumeType = test.resumeType;
        int rewards = 0;
        Service().ShowRewardedAd(
            *this, [&] { ++rewards; }, "P");
        if (test.course == Watched)
            WatchAd();
        if (test.course == Closed)
            CloseAd();
        // The outcome of an ad reaches the service over the following frames, so the reward is
        // counted after these steps.
        Player().Step(3);

        EXPECT_EQ(rewards, test.rewards);
        EXPECT_EQ(TakeEvents(), test.events);
        // After an ad, even one that failed, another is ready, and game time is running again.
        EXPECT_EQ(Service().IsRewardedAdReady(), test.course != NotShown);
        EXPECT_FALSE(GetEngine().Time().IsHeld());
    }
    // Preferences outlast a restart: the game starts once for the fixture and once for each of the
    // 12 cases, which makes session 13.
    EXPECT_EQ(GetEngine().Get<engine::Preferences>().GetInt("CurrentSession"), std::ssize(cases) + 1);
}

TEST_F(Ads, AnAdHoldsGameTimeAndPaysNobodyWhoHasGone) {
    RestartWith({});
    const double before = GetEngine().Time().Now();
    Service().ShowRewardedAd(
        engine::Referable(), [] { FAIL() << "paid"; }, "P");
    Player().Wait(2.9);
    // The ad lasts 3 seconds, and game time has not moved by the smallest amount just before its
    // end.
    EXPECT_EQ(GetEngine().Time().Now(), before);
    WatchAd();
}

TEST_F(Ads, AnAdCountsOnlyWhileItCanBeSeen) {
    const auto minimise = [](engine::Engine& engine, bool away) { engine.SetPaused(away); };
    const auto leave = [](engine::Engine& engine, bool away) { engine.SetFocused(!away); };
    // A pause and a loss of focus reach the engine by different calls, and both must stop either
    // network's ad.
    const struct {
        sdk::AdSupply supply;
        void (*hide)(engine::Engine&, bool away);
    } cases[] = {{{}, minimise}, {{}, leave}, {{.connected = false}, minimise}, {{.connected = false}, leave}};
    for (const auto& test : cases) {
        SCOPED_TRACE(&test - cases);
        RestartWith(test.supply);
        int rewards = 0;
        Service().ShowRewardedAd(
            *this, [&] { ++rewards; }, "P");
        ASSERT_TRUE(StandIns().IsAdShowing());
        Player().Wait(1.2);
        const std::string left = Player().TextOf("AdCard/Clock/Seconds");
        // The clock rounds up: 3 - 1.2 = 1.8 reads "2", and one more visible second leaves 0.8,
        // which reads "1".
        EXPECT_EQ(left, "2");

        test.hide(GetEngine(), true);
        // Time away is tried both as one frame of 60 seconds and as 5 seconds of ordinary frames,
        // and neither may count.
        PassRealSeconds(60);
        Player().Wait(5);
        EXPECT_TRUE(StandIns().IsAdShowing());
        EXPECT_EQ(Player().TextOf("AdCard/Clock/Seconds"), left);
        EXPECT_EQ(rewards, 0);

        test.hide(GetEngine(), false);
        Player().Wait(1);
        EXPECT_EQ(Player().TextOf("AdCard/Clock/Seconds"), "1");
        EXPECT_EQ(rewards, 0);
        WatchAd();
        EXPECT_EQ(rewards, 1);
    }
}

TEST_F(Ads, InterstitialsKeepTheirIntervalAndFollowACountdown) {
    RestartWith({});
    // The first interstitial comes 240 seconds after the start, and later ones 120 seconds after
    // one was shown, so both limits are tried from a second below.
    PassRealSeconds(239);
    EXPECT_FALSE(InterstitialIsGranted());
    PassRealSeconds(1);
    ASSERT_TRUE(InterstitialIsGranted());

    std::string labels;
    while (Player().IsShown("AdCountdown")) {
        EXPECT_FALSE(StandIns().IsAdShowing());
        // Adds a label when it differs from the last one, so many frames of "3" leave a single 3
        // in the string.
        if (const std::string label = Player().TextOf("AdCountdown/Seconds"); !labels.ends_with(label))
            labels += label;
        Player().Step();
    }
    EXPECT_EQ(labels, "3210");
    WatchAd();
    EXPECT_EQ(TakeEvents(), From("Applovin", {"Interstitial started", "Interstitial completed"}));

    PassRealSeconds(119);
    EXPECT_FALSE(InterstitialIsGranted());
    PassRealSeconds(1);
    Supply().showFails = true;
    ASSERT_TRUE(InterstitialIsGranted());
    Player().Wait(3.2);
    EXPECT_EQ(TakeEvents(), From("Applovin", {"Interstitial failed"}));

    // A failure leaves the timer ready, and a rewarded ad drops the interstitial that waits.
    Supply().showFails = false;
    ASSERT_TRUE(InterstitialIsGranted());
    Service().ShowRewardedAd(*this, nullptr, "P");
    // Long enough for the rewarded ad and a countdown, so an interstitial that was still waiting
    // would show up in the events.
    Player().Wait(7);
    EXPECT_EQ(TakeEvents(), From("Applovin", {"RV started", "RV completed"}));
}

TEST_F(Ads, OfflineInterstitialsLeaveTheTimerReadyAndTheirRewardsAreClaimedOnceOnline) {
    RestartWith(sdk::AdSupply::For(sdk::AdsMode::Offline));
    Service().ShowRewardedAd(
        *this, [] { FAIL() << "paid"; }, "P");
    CloseAd();
    TakeEvents();
    PassRealSeconds(240);
    ASSERT_TRUE(InterstitialIsGranted());
    WatchAd();
    // The next one is granted straight after the first was watched, since an offline interstitial
    // does not start the interval again.
    ASSERT_TRUE(InterstitialIsGranted());
    CloseAd();
    EXPECT_EQ(TakeEvents(), From("Playgap", {"Interstitial started", "Interstitial completed", "Interstitial started",
                                             "Interstitial skipped"}));

    Supply().connected = true;
    Player().Step(3);
    Get<sdk::IOfflineAdsSdk>().OnStoreClick();
    // The first three events come from the connection's return, when the rewards are claimed, and
    // the last from the store click.
    EXPECT_THAT(TakeEvents(), ElementsAre("Playgap_RewardScreenShown", "Playgap_ClaimedRewards",
                                          "Playgap_RewardScreenClosed", "Playgap_StoreClick"));
}

TEST_F(Ads, TheMenuWaitsForAnAdUntilInitializationIsTriedAgain) {
    // Neither network can give an ad: one does not initialize and the other does not load.
    RestartWith({.mediationInitializes = false, .offlineLoads = false});
    Player().Tap("NewGame");
    EXPECT_TRUE(Player().CanTap("PlayFree"));
    Player().Tap("List/Meadow");
    EXPECT_TRUE(Player().CanTap("LoadingAd"));

    Supply().mediationInitializes = true;
    // The supply is well again, but nothing changes until the service tries once more, about a
    // minute after its first attempt.
    PassRealSeconds(58);
    EXPECT_TRUE(Player().CanTap("LoadingAd"));
    EXPECT_FALSE(Player().IsShown("AdBanner"));
    PassRealSeconds(2);
    EXPECT_TRUE(Player().CanTap("PlayForAd"));
    EXPECT_TRUE(Player().IsShown("AdBanner"));
}

TEST_F(Ads, KnownRevenueIsReportedIntoAFileOfBoundedSize) {
    RestartWith({.revenue = sdk::AdInfo::UnknownRevenue});
    Service().ShowRewardedAd(*this, nullptr, "Unknown");
    WatchAd();
    Supply().revenue = 0.5;
    Service().ShowRewardedAd(*this, nullptr, "Known");
    WatchAd();
    // An ad without a known revenue leaves no report, so a made-up amount does not enter the file.
    EXPECT_THAT(ReportsFile(), Not(HasSubstr(R"("placement":"Unknown")")));
    EXPECT_THAT(
        ReportsFile(),
        HasSubstr(R"({"revenue":0.5,"currency":"USD","network":"Local","mediation":"Applovin","countryCode":"ZZ",)"
                  R"("adUnitIdentifier":"00000000000000a2","placement":"Known","networkPlacement":"House"})"));

    // These put over 300,000 bytes through the file, which must keep to its limit, begin at the
    // start of a record and still hold the newest one.
    for (int count = 0; count < 300; ++count)
        StandIns().Reports().ReportEvent(std::to_string(count), std::string(1000, 'x'));
    EXPECT_LE(ReportsFile().size(), sdk::LocalReports::LargestFileBytes);
    EXPECT_THAT(ReportsFile(), AllOf(StartsWith(R"({"event":)"), HasSubstr(R"("event":"299")")));
}

TEST_F(Ads, ASecondResumeHandlerGivesWayToTheFirst) {
    const AppResumeHandler* first = AppResumeHandler::Instance();
    // A Ref turns false when its component is destroyed, where a plain reference would be left
    // dangling.
    const engine::Ref<AppResumeHandler> second = GetScene().Create("Second").Add<AppResumeHandler>();
    Player().Step();
    EXPECT_FALSE(second);
    EXPECT_EQ(AppResumeHandler::Instance(), first);
}

} // namespace
