#pragma once

#include <functional>
#include <string>

namespace sdk {
class IOfflineAdsSdk;
}

namespace Code::Services {

class IAnalyticsService;

/// The ad source that works without a connection, and the one who knows whether there is one.
class IPlaygapAdsService {
public:
    virtual ~IPlaygapAdsService() = default;

    virtual bool IsUserConnected() const = 0;
    virtual bool IsAdReady() const = 0;
    /// These two do nothing while no ad is loaded.
    virtual void ShowRewardedAd(std::function<void()> onRvCompleted, const std::string& placement) = 0;
    virtual void ShowInterstitialAd(const std::string& placement) = 0;
    virtual void Initialize() = 0;
};

/// Drives the offline ads SDK and reports what becomes of its ads. A load that fails is not tried again.
class PlaygapAdsService final : public IPlaygapAdsService {
public:
    PlaygapAdsService(sdk::IOfflineAdsSdk& sdk, std::string apiKey, IAnalyticsService& analyticsService);

    bool IsUserConnected() const override { return _connected; }
    bool IsAdReady() const override { return !_loadedAdId.empty(); }
    void ShowRewardedAd(std::function<void()> onRvCompleted, const std::string& placement) override;
    void ShowInterstitialAd(const std::string& placement) override;
    void Initialize() override;

private:
    void LoadAd();
    /// `kind` begins the names of the events.
    void Show(const std::string& kind, std::function<void()> onCompleted);
    void OnRewardedCompleted();
    void EndShow(const std::string& eventName);
    void CheckRewards();
    void Report(const std::string& eventName);

    sdk::IOfflineAdsSdk& _sdk;
    std::string _apiKey;
    IAnalyticsService& _analyticsService;
    std::string _loadedAdId;
    std::string _placement;
    std::function<void()> _onRvCompleted;
    bool _connected = false;
};

} // namespace Code::Services
