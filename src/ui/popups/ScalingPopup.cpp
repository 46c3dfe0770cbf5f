/*
 * Switches a panel and its background as one. Repeated calls to Show or Hide change nothing, so an
 * open popup does not start growing again.
 */
#include "ui/popups/ScalingPopup.h"

#include "engine/scene/Fields.h"
#include "ui/elements/UiTweens.h"

namespace Code::UI {

namespace {
constexpr float StartScale = 0.85f;
constexpr float GrowSeconds = 0.25f;
} // namespace

void ScalingPopup::Describe(engine::Fields& fields) {
    fields.Required("_pan", _pan);
    fields("_bg", _bg);
}

void ScalingPopup::Show() {
    if (_shown)
        return;
    SetShown(true);
    PopIn(*_pan, StartScale, GrowSeconds);
}

void ScalingPopup::Hide() {
    if (_shown)
        SetShown(false);
}

void ScalingPopup::SetShown(bool shown) {
    _shown = shown;
    // The background is optional, while the panel is a required field.
    if (_bg)
        _bg->SetActive(shown);
    _pan->SetActive(shown);
}

} // namespace Code::UI
