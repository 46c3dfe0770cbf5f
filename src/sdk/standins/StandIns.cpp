#include "sdk/standins/StandIns.h"

#include "engine/host/DataFolder.h"
#include "sdk/standins/AdCard.h"

namespace sdk {

void LocalSocial::Initialize(std::function<void()> onComplete) {
    if (std::exchange(_initializing, true))
        return;
    _replies.Post([this, onComplete = std::move(onComplete)] {
        _initializing = false;
        _initialized = initializes;
        onComplete();
    });
}

StandIns::StandIns(engine::Engine& engine, AdSupply supply)
    : _stage(engine, _replies, supply), _reports(engine.Get<engine::DataFolder>()) {
    engine.GetRegistry().Add<AdCard>();

    engine::Container& container = engine.GetContainer();
    container.Bind<IMediationSdk>(_mediation);
    container.Bind<IOfflineAdsSdk>(_offlineAds);
    container.Bind<IAnalyticsSdk>(_reports);
    container.Bind<IAttributionSdk>(_reports);
    container.Bind<ISocialSdk>(_social);
    container.Bind<IActivity>(_activity);
}

void StandIns::BeginFrame() {
    _replies.Deliver();
    _offlineAds.WatchNetwork();
}

} // namespace sdk
