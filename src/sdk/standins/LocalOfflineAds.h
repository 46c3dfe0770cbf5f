#pragma once

#include "sdk/OfflineAdsSdk.h"

namespace sdk {

class AdStage;

/// Stands in for the offline ads service. A video watched without a connection leaves a reward to claim; the reward
/// screen shows nothing and closes at once.
class LocalOfflineAds final : public IOfflineAdsSdk {
public:
    explicit LocalOfflineAds(AdStage& stage) : _stage(stage) {}

    void Initialize(const std::string& apiKey) override;
    void ObserveNetwork(std::function<void(bool connected)> observer) override;
    void LoadRewarded() override;
    void Show(const std::string& adId) override;
    RewardIds CheckRewards() override { return _unclaimed; }
    void ClaimRewards() override;

    /// Tells the observer when the connection is not as it last heard.
    void WatchNetwork();

private:
    AdStage& _stage;
    std::function<void(bool)> _observer;
    std::optional<bool> _reportedConnected;
    RewardIds _unclaimed;
    int _loadCount = 0;
};

} // namespace sdk
