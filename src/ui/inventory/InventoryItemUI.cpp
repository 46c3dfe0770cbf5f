#include "ui/inventory/InventoryItemUI.h"

#include "engine/scene/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace Code::UI {

void InventoryItemUI::Initialize(const std::string& id, engine::Asset<engine::Sprite> icon, int rvCost, int rvWatched) {
    SetId(id);
    GetObject().SetName(id);
    _icon->SetSprite(std::move(icon));
    _rvCost = rvCost;
    _rvWatched = std::max(rvWatched, 0);
    _rvUI->SetActive(IsLocked());
}

void InventoryItemUI::AddRvCount() {
    ++_rvWatched;
    _rvUI->SetActive(IsLocked());
}

void InventoryItemUI::Describe(engine::Fields& fields) {
    SelectableItemUI::Describe(fields);
    fields.OrOwn("_button", _button);
    fields.Required("_icon", _icon);
    fields("_selectedUI", _selectedUI);
    fields.Required("_rvUI", _rvUI);
}

void InventoryItemUI::ShowSelected(bool selected) {
    for (engine::Object* frame : _selectedUI)
        frame->SetActive(selected);
}

} // namespace Code::UI
