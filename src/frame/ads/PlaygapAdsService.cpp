/*
 * Loads one ad at a time from the offline ads SDK and shows it for rewarded and interstitial
 * requests alike, reporting what happens to analytics. Initialize connects the SDK's callbacks; a
 * successful start leads to the first load, and a show that completes, fails or is skipped leads
 * to the next. The loaded ad's id decides whether a show may start, while the placement and reward
 * callback come from the latest request. The callbacks capture this, so the service must outlive
 * the SDK's use of them.
 */
#include "frame/ads/PlaygapAdsService.h"

#include "frame/analytics/AnalyticsService.h"
#include "frame/helpers/LoggerHelper.h"
#include "frame/lifecycle/AppResumeHandler.h"
#include "sdk/OfflineAdsSdk.h"

namespace Code::Services {

using Helpers::LoggerHelper;
using Error = sdk::IOfflineAdsSdk::Error;

namespace {
constexpr std::string_view PlaygapParam = "Playgap";
}

PlaygapAdsService::PlaygapAdsService(sdk::IOfflineAdsSdk& sdk, std::string apiKey, IAnalyticsService& analyticsService)
    : _sdk(sdk), _apiKey(std::move(apiKey)), _analyticsService(analyticsService) {}

void PlaygapAdsService::Initialize() {
    LoggerHelper::Log("PlaygapAdsService", "Initialization attempt triggered");
    // Set before the SDK is started, so that a result reported during that call is not missed.
    _sdk.OnInitializationComplete = [this](const Error& error) {
        if (error)
            LoggerHelper::Log("PLAYGAP DEMO Initialzation failed triggered: " + *error);
        else
            LoadAd();
    };
    _sdk.Initialize(_apiKey);
    _sdk.ObserveNetwork([this](bool connected) {
        _connected = connected;
        if (connected)
            CheckRewards();
    });
    _sdk.OnUserClaimedRewards = [this](const auto& rewardIds) {
        if (rewardIds)
            _analyticsService.SendEvent("Playgap_ClaimedRewards");
    };
}

void PlaygapAdsService::LoadAd() {
    // With the id cleared, IsAdReady is false until the new load succeeds, so a used ad is not
    // offered again.
    _loadedAdId.clear();
    _sdk.OnLoadComplete = [this](const std::string& adId, const Error& error) {
        if (error)
            LoggerHelper::Log("PLAYGAP DEMO Load failed triggered: " + *error);
        else
            _loadedAdId = adId;
    };
    _sdk.LoadRewarded();
    _sdk.CheckRewards();
}

void PlaygapAdsService::ShowRewardedAd(std::function<void()> onRvCompleted, const std::string& placement) {
    _placement = placement;
    _onRvCompleted = std::move(onRvCompleted);
    Show("RV", [this] { OnRewardedCompleted(); });
}

void PlaygapAdsService::ShowInterstitialAd(const std::string& placement) {
    _placement = placement;
    // An interstitial pays no reward, so a callback left by an earlier rewarded request is
    // dropped.
    _onRvCompleted = nullptr;
    Show("Interstitial", [this] { EndShow("Interstitial completed"); });
}

void PlaygapAdsService::Show(const std::string& kind, std::function<void()> onCompleted) {
    if (!IsAdReady())
        return;
    // The kind is captured by value because these callbacks may run after Show has returned; "RV"
    // yields "RV started", "RV failed" and "RV skipped".
    _sdk.OnShowImpression = [this, kind] { Report(kind + " started"); };
    _sdk.OnShowFailed = [this, kind] { EndShow(kind + " failed"); };
    _sdk.OnShowSkipped = [this, kind] { EndShow(kind + " skipped"); };
    _sdk.OnShowCompleted = std::move(onCompleted);
    _sdk.Show(_loadedAdId);
}

void PlaygapAdsService::OnRewardedCompleted() {
    if (!Logic::AppResumeHandler::Instance())
        LoggerHelper::LogError("AdsService", "AppResumeHandler is null");
    const bool relaunched = Logic::AppResumeHandler::WasRelaunched();
    // The exchange empties the member before the reward runs, so a callback is used at most once
    // and one stored from inside it is not wiped out. After a relaunch it is dropped uncalled.
    if (const auto reward = std::exchange(_onRvCompleted, nullptr); reward && !relaunched)
        reward();
    Report(relaunched ? "RV skipped relaunched app" : "RV completed");
    LoadAd();
}

void PlaygapAdsService::EndShow(const std::string& eventName) {
    LoadAd();
    Report(eventName);
}

void PlaygapAdsService::CheckRewards() {
    if (_sdk.CheckRewards().empty())
        return;
    _sdk.ClaimRewards();
    // The returned callback keeps only the pointer to the name, which stays valid because the
    // names are string literals.
    const auto sending = [this](const char* eventName) {
        return [=, this] { _analyticsService.SendEvent(eventName); };
    };
    _sdk.OnRewardScreenShown = sending("Playgap_RewardScreenShown");
    _sdk.OnRewardScreenFailed = sending("Playgap_RewardScreenFailed");
    _sdk.OnRewardScreenClosed = sending("Playgap_RewardScreenClosed");
    _sdk.OnStoreClick = sending("Playgap_StoreClick");
}

void PlaygapAdsService::Report(const std::string& eventName) {
    _analyticsService.SendEvent(eventName, _placement, PlaygapParam);
}

} // namespace Code::Services
