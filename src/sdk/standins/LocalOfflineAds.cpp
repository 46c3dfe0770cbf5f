#include "sdk/standins/LocalOfflineAds.h"

#include "sdk/standins/AdStage.h"

#include <utility>

namespace sdk {

namespace {

/// Calls a copy, since a handler may replace itself.
template <class... Parameters, class... Args>
void Call(std::function<void(Parameters...)> handler, const Args&... args) {
    if (handler)
        handler(args...);
}

} // namespace

void LocalOfflineAds::Initialize(const std::string& apiKey) {
    _stage.replies.Post([this, hasKey = !apiKey.empty()] {
        Call(OnInitializationComplete, hasKey && _stage.supply.offlineInitializes ? Error() : Error("refused"));
    });
}

void LocalOfflineAds::ObserveNetwork(std::function<void(bool connected)> observer) {
    _observer = std::move(observer);
    _reportedConnected.reset();
}

void LocalOfflineAds::WatchNetwork() {
    if (std::exchange(_reportedConnected, _stage.supply.connected) != _stage.supply.connected)
        Call(_observer, _stage.supply.connected);
}

void LocalOfflineAds::LoadRewarded() {
    _stage.replies.Post([this] {
        if (_stage.supply.offlineLoads)
            Call(OnLoadComplete, "video-" + std::to_string(++_loadCount), Error());
        else
            Call(OnLoadComplete, std::string(), Error("no video"));
    });
}

void LocalOfflineAds::Show(const std::string& adId) {
    const bool shown = _stage.Show([this, adId](bool completed) {
        if (completed && !_stage.supply.connected)
            _unclaimed.push_back(adId);
        Call(completed ? OnShowCompleted : OnShowSkipped);
    });
    _stage.replies.Post([this, shown] { Call(shown ? OnShowImpression : OnShowFailed); });
}

void LocalOfflineAds::ClaimRewards() {
    _stage.replies.Post([this] {
        if (_stage.supply.showFails)
            return Call(OnRewardScreenFailed);
        Call(OnRewardScreenShown);
        Call(OnUserClaimedRewards, std::optional(std::exchange(_unclaimed, {})));
        Call(OnRewardScreenClosed);
    });
}

} // namespace sdk
