#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace sdk {

/// The service whose videos play without a connection. It keeps one handler per callback, and calls it on the main
/// thread in a later frame than the call that caused it.
class IOfflineAdsSdk {
public:
    using Error = std::optional<std::string>;
    using RewardIds = std::vector<std::string>;

    virtual ~IOfflineAdsSdk() = default;

    virtual void Initialize(const std::string& apiKey) = 0;
    virtual void ObserveNetwork(std::function<void(bool connected)> observer) = 0;
    virtual void LoadRewarded() = 0;
    virtual void Show(const std::string& adId) = 0;
    /// The rewards earned offline that have not been claimed.
    virtual RewardIds CheckRewards() = 0;
    virtual void ClaimRewards() = 0;

    std::function<void(const Error&)> OnInitializationComplete;
    std::function<void(const std::string& adId, const Error&)> OnLoadComplete;
    std::function<void()> OnShowFailed;
    std::function<void()> OnShowImpression;
    std::function<void()> OnShowSkipped;
    std::function<void()> OnShowCompleted;
    std::function<void(const std::optional<RewardIds>&)> OnUserClaimedRewards;
    std::function<void()> OnRewardScreenShown;
    std::function<void()> OnRewardScreenFailed;
    std::function<void()> OnRewardScreenClosed;
    std::function<void()> OnStoreClick;
};

} // namespace sdk
