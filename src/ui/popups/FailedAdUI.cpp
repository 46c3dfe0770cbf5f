/*
 * Adds to the scaling popup a single button that hides it, with the click subscription made in
 * Start.
 */
#include "ui/popups/FailedAdUI.h"

#include "engine/scene/Fields.h"
#include "ui/elements/ButtonExtended.h"

namespace Code::UI {

void FailedAdUI::Describe(engine::Fields& fields) {
    ScalingPopup::Describe(fields);
    fields.Required("_applyButton", _applyButton);
}

void FailedAdUI::Start() {
    Keep(_applyButton->OnClick.Subscribe([this] { Hide(); }));
}

} // namespace Code::UI
