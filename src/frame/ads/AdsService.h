#pragma once

#include "engine/core/Routine.h"
#include "frame/ads/AdBanner.h"
#include "frame/ads/AdSettings.h"

namespace engine {
class Preferences;
}
namespace sdk {
class IAttributionSdk;
class IMediationSdk;
struct AdInfo;
} // namespace sdk
namespace Code::Infrastructure {
class ICoroutineRunner;
}

namespace Code::Services {

class IAnalyticsService;
class IPlaygapAdsService;

enum class AdSDKType { Applovin, Playgap };

/// The game's one way to interstitials, rewarded ads and the banner.
class IAdsService {
public:
    virtual ~IAdsService() = default;

    /// An interstitial has been granted, and waits for the countdown popup.
    engine::Event<> RequestedInterstitial;
    /// The mediation SDK has loaded a rewarded ad.
    engine::Event<> RewardedAdReady;

    virtual void Initialize() = 0;
    /// Does nothing unless the interval has run out and an ad is there.
    virtual void RequestInterstitial(const std::string& placement) = 0;
    /// A mediation interstitial, without the countdown.
    virtual void ShowInterstitial(const std::string& placement) = 0;
    /// Also asks the mediation SDK for an ad when it has none.
    virtual bool IsRewardedAdReady() = 0;
    /// `onVideoFinished` runs when the reward is earned, if `owner` is still there. With no ad nothing happens.
    virtual void ShowRewardedAd(const engine::Referable& owner, std::function<void()> onVideoFinished,
                                const std::string& placement) = 0;
};

/// Takes its ads from the mediation SDK while online, and otherwise from the offline service.
class AdsService final : public IAdsService, public engine::Referable {
public:
    AdsService(sdk::IMediationSdk& mediation, sdk::IAttributionSdk& attribution, engine::Preferences& preferences,
               const AdSettings& settings, Infrastructure::ICoroutineRunner& coroutineRunner,
               IAnalyticsService& analyticsService, IPlaygapAdsService& playgapAdsService);

    void Initialize() override;
    void RequestInterstitial(const std::string& placement) override;
    void ShowInterstitial(const std::string& placement) override;
    bool IsRewardedAdReady() override;
    void ShowRewardedAd(const engine::Referable& owner, std::function<void()> onVideoFinished,
                        const std::string& placement) override;

private:
    void ListenToInterstitials();
    void ListenToRewardedAds();
    void OnSdkInitialized();
    void OnRewardReceived();
    void OnRevenuePaid(const sdk::AdInfo& ad);
    void OnWaitingTimerPopupFinished();

    engine::Routine RetryInitialization();
    void StartNewInterstitialTimer();
    engine::Routine RunInterstitialTimer();

    bool IsMediationInterstitialReady();
    bool IsMediationRewardedReady();
    void LoadInterstitial();
    void LoadRewardedAd();

    sdk::IMediationSdk& _mediation;
    sdk::IAttributionSdk& _attribution;
    engine::Preferences& _preferences;
    engine::Ref<Infrastructure::ICoroutineRunner> _coroutineRunner;
    IAnalyticsService& _analyticsService;
    IPlaygapAdsService& _playgapAdsService;
    std::string _gameId;
    AdUnitIds _units;
    AdBanner _banner;
    engine::Subscriptions _subscriptions;
    bool _sdkInitialized = false;

    std::string _currentPlacementRv;
    std::function<void()> _rewardedCallback;

    std::string _currentPlacementInter;
    std::string _interPlacementRequested;
    AdSDKType _requestedInterstitialType = AdSDKType::Applovin;
    engine::RoutineHandle _interstitialTimerRoutine;
    int _interstitialShownCounter = 0;
    bool _interstitialTimerReady = false;
    bool _waitingInterTimerPopup = false;
};

} // namespace Code::Services
