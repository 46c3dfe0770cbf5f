/*
 * Decides when ads may be shown and which SDK supplies them, and reports the outcome to analytics.
 * An interstitial takes two steps: RequestInterstitial checks the timer and picks a source, then
 * the end of the countdown popup shows the ad. Rewarded ads are shown at once, and their callback
 * waits in `_rewardedCallback` for the SDK's reward event. Events from the mediation SDK drive the
 * rest, such as loading the next ad and restarting the interstitial timer.
 */
#include "frame/ads/AdsService.h"

#include "engine/host/Preferences.h"
#include "frame/ads/PlaygapAdsService.h"
#include "frame/analytics/AnalyticsService.h"
#include "frame/helpers/LoggerHelper.h"
#include "frame/lifecycle/AppResumeHandler.h"
#include "frame/startup/CoroutineRunner.h"
#include "sdk/AttributionSdk.h"
#include "sdk/MediationSdk.h"
#include "ui/popups/AdTimerPopup.h"

namespace Code::Services {

namespace {

// In seconds of real time.
constexpr double FirstInterstitialDelay = 240;
constexpr double DefaultInterstitialDelay = 120;
constexpr double InitializationRetryPeriod = 60;

constexpr auto ApplovinParam = "Applovin";
constexpr auto InterPlacement = "Interstitial";
constexpr auto SessionKey = "CurrentSession";

// Asking has a side effect: a false answer also starts a load, so that a later call may find an
// ad.
bool IsReadyElseLoad(sdk::IFullScreenAds& ads, const std::string& unitId) {
    const bool ready = ads.IsReady(unitId);
    if (!ready)
        ads.Load(unitId);
    return ready;
}

} // namespace

// Members are initialised in the order of their declaration, and `_banner` reads `_units`, so
// `_units` must stay declared before it.
AdsService::AdsService(sdk::IMediationSdk& mediation, sdk::IAttributionSdk& attribution,
                       engine::Preferences& preferences, const AdSettings& settings,
                       Infrastructure::ICoroutineRunner& coroutineRunner, IAnalyticsService& analyticsService,
                       IPlaygapAdsService& playgapAdsService)
    : _mediation(mediation), _attribution(attribution), _preferences(preferences), _coroutineRunner(coroutineRunner),
      _analyticsService(analyticsService), _playgapAdsService(playgapAdsService), _gameId(settings.SdkKey),
      _units(settings.Android), _banner(mediation.Banner(), _units.BannerAdID) {}

void AdsService::Initialize() {
    Helpers::LoggerHelper::Log("[AdsService] Initialize() ");
    // The upper bound leaves room for the 1 added below, so the count cannot overflow. A stored -3
    // is saved as 1, and a stored maximum stays at the maximum.
    const int sessions = std::clamp(_preferences.GetInt(SessionKey), 0, std::numeric_limits<int>::max() - 1);
    _preferences.SetInt(SessionKey, sessions + 1);
    _preferences.Save();

    // Subscribed before the SDK starts, so that the event is not missed even if it comes during
    // Initialize.
    _subscriptions += _mediation.Initialized.Subscribe([this] { OnSdkInitialized(); });
    _mediation.SetSdkKey(_gameId);
    _mediation.Initialize();

    ListenToInterstitials();
    ListenToRewardedAds();
    for (auto* revenuePaid :
         {&_mediation.Interstitial().RevenuePaid, &_mediation.Rewarded().RevenuePaid, &_mediation.Banner().RevenuePaid})
        _subscriptions += revenuePaid->Subscribe([this](const sdk::AdInfo& ad) { OnRevenuePaid(ad); });
    _subscriptions += UI::AdTimerPopup::OnFinished.Subscribe([this] { OnWaitingTimerPopupFinished(); });

    _coroutineRunner->StartCoroutine(RetryInitialization());
    StartNewInterstitialTimer();
}

engine::Routine AdsService::RetryInitialization() {
    // The first attempt was made in Initialize, so retries come after about 60 seconds, 120
    // seconds and so on. The flag is checked again after the wait because the SDK may have become
    // ready meanwhile.
    while (!_sdkInitialized) {
        co_await engine::RealSeconds(InitializationRetryPeriod);
        if (!_sdkInitialized)
            _mediation.Initialize();
    }
}

void AdsService::OnSdkInitialized() {
    // Repeating this is harmless, as the banner creates itself only once.
    _banner.Initialize();
    LoadInterstitial();
    LoadRewardedAd();
    _sdkInitialized = true;
    Helpers::LoggerHelper::Log("[AdManager] MAXSDK Initialized");
}

void AdsService::OnRevenuePaid(const sdk::AdInfo& ad) {
    // An unknown revenue is a marker, not an amount, and must not be reported as money.
    if (ad.revenue == sdk::AdInfo::UnknownRevenue)
        return;
    _attribution.LogAdRevenue({.networkName = ad.networkName,
                               .mediationNetwork = sdk::MediationNetwork::Applovin,
                               .revenue = ad.revenue,
                               .currency = "USD",
                               .additionalParameters = {{"countryCode", _mediation.CountryCode()},
                                                        {"adUnitIdentifier", ad.adUnitIdentifier},
                                                        {"placement", ad.placement},
                                                        {"networkPlacement", ad.networkPlacement}}});
}

void AdsService::ListenToRewardedAds() {
    sdk::IFullScreenAds& ads = _mediation.Rewarded();
    _subscriptions += ads.Loaded.Subscribe([this] { RewardedAdReady.Raise(); });
    _subscriptions += ads.Displayed.Subscribe(
        [this] { _analyticsService.SendEvent("RV started", _currentPlacementRv, ApplovinParam); });
    _subscriptions += ads.RewardReceived.Subscribe([this] { OnRewardReceived(); });
    _subscriptions += ads.Hidden.Subscribe([this] { LoadRewardedAd(); });
    _subscriptions += ads.DisplayFailed.Subscribe([this] {
        // No reward is due for an ad that was not displayed, so the callback is dropped before the
        // next ad is loaded.
        _rewardedCallback = nullptr;
        _analyticsService.SendEvent("RV failed", _currentPlacementRv, ApplovinParam);
        LoadRewardedAd();
    });
}

bool AdsService::IsRewardedAdReady() {
    // The mediation SDK is asked first, so a missing ad is requested even while the user is
    // offline.
    return (IsMediationRewardedReady() && _playgapAdsService.IsUserConnected()) || _playgapAdsService.IsAdReady();
}

void AdsService::ShowRewardedAd(const engine::Referable& owner, std::function<void()> onVideoFinished,
                                const std::string& placement) {
    // Here the connection is checked first, so being offline goes straight to the offline service
    // without asking for a load.
    const bool mediated = _playgapAdsService.IsUserConnected() && IsMediationRewardedReady();
    if (!mediated && !_playgapAdsService.IsAdReady())
        return;

    _currentPlacementRv = placement;
    // Holds only the owner's lifetime, not the owner. If the owner is gone by the time the reward
    // is earned, the callback runs and does nothing.
    _rewardedCallback = [lifetime = owner.GetLifetime(), reward = std::move(onVideoFinished)] {
        if (reward && !lifetime.expired())
            reward();
    };
    // Withdraws an interstitial that is still waiting for its countdown, so that it does not
    // follow the rewarded ad.
    _waitingInterTimerPopup = false;
    if (mediated)
        _mediation.Rewarded().Show(_units.RewardAdID, placement);
    else
        _playgapAdsService.ShowRewardedAd(_rewardedCallback, placement);
}

void AdsService::OnRewardReceived() {
    const bool relaunched = Logic::AppResumeHandler::WasRelaunched();
    // The callback is taken out before it runs, so one ad pays once and the reward may itself ask
    // for another ad. After a relaunch it is discarded without a reward.
    if (const auto reward = std::exchange(_rewardedCallback, nullptr); reward && !relaunched)
        reward();
    _analyticsService.SendEvent(relaunched ? "RV skipped relaunched app" : "RV completed", _currentPlacementRv,
                                ApplovinParam);
}

void AdsService::ListenToInterstitials() {
    sdk::IFullScreenAds& ads = _mediation.Interstitial();
    _subscriptions += ads.Displayed.Subscribe([this] {
        // Counted on display, before Hidden restarts the timer, so that the timer already uses the
        // shorter delay.
        ++_interstitialShownCounter;
        _analyticsService.SendEvent("Interstitial started", _currentPlacementInter, ApplovinParam);
    });
    _subscriptions += ads.Hidden.Subscribe([this] {
        LoadInterstitial();
        StartNewInterstitialTimer();
        _analyticsService.SendEvent("Interstitial completed", _currentPlacementInter, ApplovinParam);
    });
    // The timer is not restarted here, so a failed ad does not cost another full wait.
    _subscriptions += ads.DisplayFailed.Subscribe([this] {
        _banner.Show();
        LoadInterstitial();
        _analyticsService.SendEvent("Interstitial failed", _currentPlacementInter, ApplovinParam);
    });
}

void AdsService::StartNewInterstitialTimer() {
    _interstitialTimerReady = false;
    // An older timer left running would set the flag too early for the new interval.
    _coroutineRunner->StopCoroutine(_interstitialTimerRoutine);
    _interstitialTimerRoutine = _coroutineRunner->StartCoroutine(RunInterstitialTimer());
}

engine::Routine AdsService::RunInterstitialTimer() {
    // With no interstitial shown yet the wait is 240 seconds; once one has been shown it is 120.
    co_await engine::RealSeconds(_interstitialShownCounter <= 0 ? FirstInterstitialDelay : DefaultInterstitialDelay);
    _interstitialTimerReady = true;
}

void AdsService::RequestInterstitial(const std::string& placement) {
    if (!_interstitialTimerReady)
        return;
    // Mediation is preferred while connected. The offline service steps in when there is no
    // connection, and also when mediation has no ad ready.
    if (_playgapAdsService.IsUserConnected() && IsMediationInterstitialReady())
        _requestedInterstitialType = AdSDKType::Applovin;
    else if (_playgapAdsService.IsAdReady())
        _requestedInterstitialType = AdSDKType::Playgap;
    else
        return;

    // Nothing is shown yet. The placement and source are kept for OnWaitingTimerPopupFinished, and
    // the event tells listeners that the countdown can begin.
    _interPlacementRequested = placement;
    _waitingInterTimerPopup = true;
    RequestedInterstitial.Raise();
}

void AdsService::OnWaitingTimerPopupFinished() {
    // Clearing the flag ties each countdown to one request. A popup that finishes with no request
    // waiting, for instance after a rewarded ad withdrew it, shows nothing.
    if (!std::exchange(_waitingInterTimerPopup, false))
        return;
    if (_requestedInterstitialType == AdSDKType::Applovin) {
        // Readiness is checked again in there, as it may have changed during the countdown.
        ShowInterstitial(_interPlacementRequested);
    } else if (_interstitialTimerReady) {
        ++_interstitialShownCounter;
        _playgapAdsService.ShowInterstitialAd(_interPlacementRequested);
    }
}

void AdsService::ShowInterstitial(const std::string& placement) {
    _currentPlacementInter = placement;
    // The ad is checked before the timer, so a missing one is loaded even if the interval has not
    // run out. The SDK gets the fixed InterPlacement, while the caller's placement goes to
    // analytics.
    if (IsMediationInterstitialReady() && _interstitialTimerReady)
        _mediation.Interstitial().Show(_units.InterAdID, InterPlacement);
}

bool AdsService::IsMediationInterstitialReady() {
    return IsReadyElseLoad(_mediation.Interstitial(), _units.InterAdID);
}

bool AdsService::IsMediationRewardedReady() {
    return IsReadyElseLoad(_mediation.Rewarded(), _units.RewardAdID);
}

void AdsService::LoadInterstitial() {
    _mediation.Interstitial().Load(_units.InterAdID);
}

void AdsService::LoadRewardedAd() {
    _mediation.Rewarded().Load(_units.RewardAdID);
}

} // namespace Code::Services
