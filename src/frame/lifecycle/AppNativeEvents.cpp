/*
 * Forwards engine and ad events to one static signal, where true means paused, and starts the
 * social SDK from a separate component.
 */
#include "frame/lifecycle/AppNativeEvents.h"

#include "engine/scene/Engine.h"
#include "sdk/MediationSdk.h"
#include "sdk/SocialSdk.h"

namespace Code::Logic {

void AppNativeEvents::Awake() {
    GetObject().KeepAcrossLoads();
}

void AppNativeEvents::OnEnable() {
    auto& mediation = GetEngine().GetContainer().Require<sdk::IMediationSdk>();
    for (sdk::IFullScreenAds* ads : {&mediation.Interstitial(), &mediation.Rewarded()})
        KeepWhileEnabled(ads->Displayed.Subscribe([] { OnApplicationPauseEvent.Raise(true); }));
    KeepWhileEnabled(GetEngine().PauseChanged.Subscribe([](bool paused) { OnApplicationPauseEvent.Raise(paused); }));
    // Focus is inverted to match: gaining it raises false. Leaving the app may change both pause
    // and focus, so listeners must accept the same value twice running.
    KeepWhileEnabled(GetEngine().FocusChanged.Subscribe([](bool focused) { OnApplicationPauseEvent.Raise(!focused); }));
}

void InitHandler::Start() {
    GetEngine().GetContainer().Require<sdk::ISocialSdk>().InitializeAndActivate();
}

} // namespace Code::Logic
