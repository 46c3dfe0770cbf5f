/*
 * Counts real seconds while game time is held, then reports whether the card ran out or was
 * closed.
 */
#include "sdk/standins/AdCard.h"

#include "engine/scene/Engine.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace sdk {

void AdCard::Describe(engine::Fields& fields) {
    fields.Required("closeButton", _closeButton);
    fields.Required("countdown", _countdown);
    fields.Required("progress", _progress);
    fields("seconds", _seconds);
}

void AdCard::OnEnable() {
    GetObject().KeepAcrossLoads();
    // Paired with the Release in OnDisable; without that, game time would stay held after the card
    // goes.
    Time().Hold();
    KeepWhileEnabled(_closeButton->OnClick.Subscribe([this] { End(false); }));
    ShowTimeLeft();
}

void AdCard::OnDisable() {
    Time().Release();
}

void AdCard::Update() {
    // Nobody sees the card while the window is minimised or behind another one.
    if (GetEngine().Paused() || !GetEngine().Focused())
        return;
    _elapsed += Time().RealDeltaTime();
    ShowTimeLeft();
    if (_elapsed >= _seconds)
        End(true);
}

void AdCard::ShowTimeLeft() {
    // With 3 seconds and 0.4 elapsed, 2.6 is rounded up to 3; the lower bound keeps the last frame
    // from showing 0.
    _countdown->SetText(fmt::format("{:.0f}", std::max(std::ceil(_seconds - _elapsed), 1.0f)));
    _progress->SetFillAmount(_elapsed / _seconds);
}

void AdCard::End(bool completed) {
    GetObject().Destroy();
    // The callback is taken out before it is called, so a second End finds nothing to call.
    if (const auto onEnd = std::exchange(_onEnd, nullptr))
        onEnd(completed);
}

} // namespace sdk
