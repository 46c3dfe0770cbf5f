/*
 * Switches a tab button between its two colour sets and passes its clicks to a callback. The owner
 * is expected to call OnSelected on one button and OnDeselected on the others; the button does not
 * change its own state when clicked.
 */
#include "ui/inventory/InventoryTabButton.h"

#include "engine/scene/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace Code::UI {

void InventoryTabButton::InitializeButton(std::function<void()> onClick) {
    Keep(_button->OnClick.Subscribe(std::move(onClick)));
}

void InventoryTabButton::Describe(engine::Fields& fields) {
    fields.Required("TabType", _tabType);
    fields("Title", _title);
    fields.Required("IndicatorRoot", _indicatorRoot);
    fields.OrOwn("_button", _button);
    fields.OrOwn("_background", _background);
    fields.Required("_icon", _icon);
    fields("_selectedColors", _selectedColors);
    fields("_defaultColors", _defaultColors);
}

void InventoryTabButton::Look::Describe(engine::Fields& fields) {
    fields("background", background);
    fields("icon", icon);
}

// Colours and clickability change together, so the tab on show cannot be chosen again.
void InventoryTabButton::SetSelected(bool selected) {
    const Look& look = selected ? _selectedColors : _defaultColors;
    _background->SetColor(look.background);
    _icon->SetColor(look.icon);
    // A button that is merely not interactable would be drawn grey.
    _button->SetEnabled(!selected);
}

} // namespace Code::UI
