/*
 * Moves the highlight within the owner's list: the old tile is deselected first, then the new one
 * is looked up, selected and announced.
 */
#include "ui/elements/SelectorUI.h"

#include "engine/scene/Fields.h"
#include "frame/helpers/LoggerHelper.h"

namespace Code::UI {

void SelectableItemUI::Describe(engine::Fields& fields) {
    fields("IndicatorRoot", _indicatorRoot);
}

void SelectorUI::Deselect() {
    // The field is emptied before the call, so code run by the item's own Deselect already sees no
    // selection.
    if (SelectableItemUI* item = std::exchange(_selectedItem, nullptr))
        item->Deselect();
}

void SelectorUI::Select(const std::string& id) {
    if (_selectedItem && _selectedItem->Id() == id)
        return;
    Deselect();

    // Null entries in the list are skipped.
    const auto found = std::ranges::find_if(*_items, [&](const auto& item) { return item && item->Id() == id; });
    if (found == _items->end()) {
        Helpers::LoggerHelper::Log("Try to select item failed. SelectedItem == null");
    } else {
        _selectedItem = *found;
        _selectedItem->Select();
    }
    OnItemSelected.Raise(id);
}

} // namespace Code::UI
