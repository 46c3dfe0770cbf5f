/*
 * Connects the six buttons to handlers supplied by the caller, and shows either the spawn and
 * rotate controls or the remove button. SetMode changes the remembered mode, the visible controls
 * and the icon colours together, so they agree after each call. DisableAllUI leaves the remembered
 * mode alone, which is what lets ShowCurrentUI bring the same controls back.
 */
#include "ui/inventory/InventoryActionsUI.h"

#include "engine/scene/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace Code::UI {

// Meant to be called once: each call adds another set of subscriptions and drops none here.
void InventoryActionsUI::InitializeButtons(Handlers handlers) {
    Keep(_spawnButton->OnClick.Subscribe(std::move(handlers.spawn)));
    Keep(_removeButton->OnClick.Subscribe(std::move(handlers.remove)));
    Keep(_rotateClockwiseButton->OnClick.Subscribe(std::move(handlers.rotateClockwise)));
    Keep(_rotateCounterClockwiseButton->OnClick.Subscribe(std::move(handlers.rotateCounterClockwise)));
    Keep(_spawnModeButton->OnClick.Subscribe(std::move(handlers.spawnMode)));
    Keep(_removeModeButton->OnClick.Subscribe(std::move(handlers.removeMode)));
}

// Turns the action buttons off as well as the root, so a plain Show afterwards brings back neither
// group until SetMode runs.
void InventoryActionsUI::DisableAllUI() {
    Hide();
    ShowButtons(false, false);
}

void InventoryActionsUI::ShowCurrentUI() {
    Show();
    SetMode(_isSpawnMode);
}

void InventoryActionsUI::Describe(engine::Fields& fields) {
    fields.Required("_spawnButton", _spawnButton);
    fields.Required("_removeButton", _removeButton);
    fields.Required("_rotateClockwiseButton", _rotateClockwiseButton);
    fields.Required("_rotateCounterClockwiseButton", _rotateCounterClockwiseButton);
    fields.Required("_spawnModeButton", _spawnModeButton);
    fields.Required("_removeModeButton", _removeModeButton);
    fields.Required("_rotatePanel", _rotatePanel);
    fields.Required("_spawnModeIcon", _spawnModeIcon);
    fields.Required("_removeModeIcon", _removeModeIcon);
    fields("_selectedColor", _selectedColor);
    fields("_deselectedColor", _deselectedColor);
}

void InventoryActionsUI::SetMode(bool spawnMode) {
    _isSpawnMode = spawnMode;
    // One group is on at a time: true gives spawn and the rotate panel, false gives remove alone.
    ShowButtons(spawnMode, !spawnMode);
    _spawnModeIcon->SetColor(spawnMode ? _selectedColor : _deselectedColor);
    _removeModeIcon->SetColor(spawnMode ? _deselectedColor : _selectedColor);
}

void InventoryActionsUI::ShowButtons(bool spawn, bool remove) {
    _spawnButton->GetObject().SetActive(spawn);
    _rotatePanel->SetActive(spawn);
    _removeButton->GetObject().SetActive(remove);
}

} // namespace Code::UI
