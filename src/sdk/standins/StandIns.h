#pragma once

#include "engine/scene/Engine.h"
#include "sdk/Activity.h"
#include "sdk/SocialSdk.h"
#include "sdk/standins/AdStage.h"
#include "sdk/standins/LocalMediation.h"
#include "sdk/standins/LocalOfflineAds.h"
#include "sdk/standins/LocalReports.h"

namespace sdk {

/// Stands in for the social service.
class LocalSocial final : public ISocialSdk {
public:
    explicit LocalSocial(Replies& replies) : _replies(replies) {}

    bool IsInitialized() const override { return _initialized; }
    /// A call while one is under way is ignored.
    void Initialize(std::function<void()> onComplete) override;
    void ActivateApp() override { ++activations; }

    bool initializes = true;
    int activations = 0;

private:
    Replies& _replies;
    bool _initializing = false;
    bool _initialized = false;
};

/// Stands in for the Android activity.
class LocalActivity final : public IActivity {
public:
    std::string GetResumeType() override { return resumeType; }

    std::string resumeType = "None";
};

/// The local stand-ins of all outside services, bound in the engine's container under their interfaces. Nothing that
/// they are told leaves the machine. It needs the `DataFolder` system.
class StandIns final : public engine::System {
public:
    StandIns(engine::Engine& engine, AdSupply supply);

    AdSupply& Supply() { return _stage.supply; }
    bool IsAdShowing() const { return _stage.IsShowing(); }
    LocalReports& Reports() { return _reports; }
    LocalSocial& Social() { return _social; }
    LocalActivity& Activity() { return _activity; }

private:
    void BeginFrame() override;

    Replies _replies;
    AdStage _stage;
    LocalMediation _mediation{_stage};
    LocalOfflineAds _offlineAds{_stage};
    LocalReports _reports;
    LocalSocial _social{_replies};
    LocalActivity _activity;
};

} // namespace sdk
