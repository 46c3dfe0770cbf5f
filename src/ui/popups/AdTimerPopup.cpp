/*
 * Runs the countdown that announces an interstitial: a request from the ads service restarts it,
 * each frame takes off the elapsed time, and the label follows.
 */
#include "ui/popups/AdTimerPopup.h"

#include "engine/scene/Fields.h"
#include "engine/ui/Text.h"
#include "frame/ads/AdsService.h"
#include "ui/elements/UiTweens.h"

namespace Code::UI {

namespace {
constexpr float StartScale = 0.1f;
constexpr float GrowSeconds = 0.5f;
} // namespace

void AdTimerPopup::Describe(engine::Fields& fields) {
    fields.Required("_popup", _popup);
    fields.Required("_timeDisplay", _timeDisplay);
    fields("_time", _time);
}

void AdTimerPopup::Construct(Services::IAdsService& adsService) {
    Keep(adsService.RequestedInterstitial.Subscribe([this] { Show(); }));
    GetObject().SetActive(true);
}

void AdTimerPopup::Show() {
    PopIn(*_popup, StartScale, GrowSeconds);
    _currentTime = _time;
    _popup->SetActive(true);
    RefreshLabel();
}

void AdTimerPopup::Update() {
    if (_currentTime <= 0) {
        OnFinished.Raise();
        _popup->SetActive(false);
    } else {
        // The clamp lands the last step exactly on zero, so the next frame takes the finishing
        // branch.
        _currentTime = std::max(0.0f, _currentTime - Time().DeltaTime());
        RefreshLabel();
    }
}

void AdTimerPopup::RefreshLabel() {
    // Rounds up: 2.1 seconds left reads 3, and 0 appears only when the time has run out.
    _timeDisplay->SetText(std::to_string(static_cast<int>(std::ceil(_currentTime))));
}

} // namespace Code::UI
