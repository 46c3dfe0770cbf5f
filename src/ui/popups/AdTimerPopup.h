#pragma once

#include "engine/scene/Object.h"

namespace engine {
class Text;
}
namespace Code::Services {
class IAdsService;
}

namespace Code::UI {

/// Announces an interstitial with a countdown.
class IAdTimerPopup {
public:
    virtual ~IAdTimerPopup() = default;

    virtual void Construct(Services::IAdsService& adsService) = 0;
    virtual void Show() = 0;
};

/// Counts down in game time.
class AdTimerPopup final : public engine::Component, public IAdTimerPopup {
public:
    /// Raised in every frame in which the countdown stands at zero, whether or not it has ever run.
    static inline engine::Event<> OnFinished;

    void Construct(Services::IAdsService& adsService) override;
    void Show() override;

    void Describe(engine::Fields& fields) override;

private:
    void Update() override;
    void RefreshLabel();

    engine::Ref<engine::Object> _popup;
    engine::Ref<engine::Text> _timeDisplay;
    float _time = 3;
    float _currentTime = 0;
};

} // namespace Code::UI
