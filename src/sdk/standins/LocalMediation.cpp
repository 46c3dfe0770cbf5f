/*
 * Answers the mediation interface locally, with the shared stage's card for full-screen ads and a
 * scene object for the banner. Initialising and loading read the supply when their posted reply
 * runs, so a change made after the call still counts. Nothing loads until Initialize has
 * succeeded. A full-screen ad has to be loaded again after each Show.
 */
#include "sdk/standins/LocalMediation.h"

#include "engine/scene/Engine.h"
#include "engine/ui/Image.h"
#include "sdk/standins/AdStage.h"

namespace sdk {

namespace {
constexpr double BannerRefreshSeconds = 30;
}

void LocalMediation::Initialize() {
    _stage.replies.Post([this] {
        // A refusal raises no event, and a later call can still succeed.
        if (_initialized || !_hasKey || !_stage.supply.connected || !_stage.supply.mediationInitializes)
            return;
        _initialized = true;
        Initialized.Raise();
    });
}

bool LocalMediation::HasAds() const {
    return _initialized && _stage.supply.connected && _stage.supply.mediationLoads;
}

AdInfo LocalMediation::InfoFor(const std::string& unitId, const std::string& placement) const {
    return {unitId, placement, "Local", "House", _stage.supply.revenue};
}

bool LocalMediation::FullScreenAds::IsReady(const std::string& unitId) const {
    return !unitId.empty() && _loadedUnit == unitId && _sdk._stage.supply.mediationLoads;
}

void LocalMediation::FullScreenAds::Load(const std::string& unitId) {
    // Before initialisation no event follows. One load runs at a time, and a call made during it
    // is dropped, even for another unit.
    if (!_sdk._initialized || std::exchange(_loading, true))
        return;
    _sdk._stage.replies.Post([this, unitId] {
        _loading = false;
        _loadedUnit = _sdk.HasAds() ? unitId : "";
        (_sdk.HasAds() ? Loaded : LoadFailed).Raise();
    });
}

void LocalMediation::FullScreenAds::Show(const std::string& unitId, const std::string& placement) {
    const auto onEnd = [this](bool completed) {
        if (completed && _rewards)
            RewardReceived.Raise();
        Hidden.Raise();
    };
    const bool shown = IsReady(unitId) && _sdk._stage.Show(onEnd);
    // Cleared only after IsReady has compared it; the ad is spent even if showing it failed.
    _loadedUnit.clear();
    _sdk._stage.replies.Post([this, shown, info = _sdk.InfoFor(unitId, placement)] {
        (shown ? Displayed : DisplayFailed).Raise();
        if (shown)
            RevenuePaid.Raise(info);
    });
}

void LocalMediation::BannerAds::Create(const std::string& unitId) {
    _unitId = unitId;
    _view = _sdk._stage.engine.GetScene().Instantiate("Ads/Banner");
    _view->KeepAcrossLoads();
    Hide();
}

void LocalMediation::BannerAds::SetBackgroundColor(engine::Color color) {
    _view->GetInChildren<engine::Image>()->SetColor(color);
}

void LocalMediation::BannerAds::StartAutoRefresh() {
    if (!_refresh.IsRunning())
        _refresh = _sdk._stage.engine.GetRoutines().Start(Refresh());
}

void LocalMediation::BannerAds::Load() {
    _sdk._stage.replies.Post([this] {
        if (!_sdk.HasAds())
            return;
        Loaded.Raise();
        // Checked after Loaded, so a listener that shows the banner there is paid for this load. A
        // hidden banner still loads, but earns nothing.
        if (_view->ActiveSelf())
            RevenuePaid.Raise(_sdk.InfoFor(_unitId, _placement));
    });
}

engine::Routine LocalMediation::BannerAds::Refresh() {
    for (;;) {
        // The wait comes first, so the first banner needs its own Load call.
        co_await engine::RealSeconds(BannerRefreshSeconds);
        Load();
    }
}

} // namespace sdk
