#pragma once

#include "engine/core/Event.h"
#include "engine/core/Math.h"

#include <string>

namespace sdk {

/// An ad that was shown.
struct AdInfo {
    static constexpr double UnknownRevenue = -1;

    std::string adUnitIdentifier;
    std::string placement;
    std::string networkName;
    std::string networkPlacement;
    double revenue = UnknownRevenue;
};

/// The interstitials or the rewarded ads of the mediation service.
class IFullScreenAds {
public:
    virtual ~IFullScreenAds() = default;

    virtual bool IsReady(const std::string& unitId) const = 0;
    virtual void Load(const std::string& unitId) = 0;
    virtual void Show(const std::string& unitId, const std::string& placement) = 0;

    engine::Event<> Loaded;
    engine::Event<> LoadFailed;
    engine::Event<> Displayed;
    engine::Event<> DisplayFailed;
    /// Only for a rewarded ad that was watched to its end; comes before `Hidden`.
    engine::Event<> RewardReceived;
    engine::Event<> Hidden;
    engine::Event<const AdInfo&> RevenuePaid;
};

/// The strip at the top centre of the screen.
class IBannerAds {
public:
    virtual ~IBannerAds() = default;

    virtual void Create(const std::string& unitId) = 0;
    virtual void SetPlacement(const std::string& placement) = 0;
    virtual void SetBackgroundColor(engine::Color color) = 0;
    virtual void StartAutoRefresh() = 0;
    virtual void Load() = 0;
    virtual void Show() = 0;
    virtual void Hide() = 0;

    engine::Event<> Loaded;
    engine::Event<const AdInfo&> RevenuePaid;
};

/// The service that fetches ads from the networks. Its events come on the main thread, in a later frame than the call
/// that caused them.
class IMediationSdk {
public:
    virtual ~IMediationSdk() = default;

    virtual void SetSdkKey(const std::string& key) = 0;
    virtual void Initialize() = 0;
    virtual std::string CountryCode() const = 0;

    virtual IFullScreenAds& Interstitial() = 0;
    virtual IFullScreenAds& Rewarded() = 0;
    virtual IBannerAds& Banner() = 0;

    engine::Event<> Initialized;
};

} // namespace sdk
