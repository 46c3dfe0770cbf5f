/*
 * Keeps the ad count of a tile and shows its ad marker for as long as the tile is locked.
 */
#include "ui/inventory/InventoryItemUI.h"

#include "engine/scene/Fields.h"

namespace Code::UI {

void InventoryItemUI::Initialize(const std::string& id, engine::Asset<engine::Sprite> icon, int rvCost, int rvWatched) {
    SetItem(id, std::move(icon));
    _rvCost = rvCost;
    // A negative count becomes 0, so a cost of 0 means unlocked from the start.
    _rvWatched = std::max(rvWatched, 0);
    _rvUI->SetActive(IsLocked());
}

void InventoryItemUI::AddRvCount() {
    ++_rvWatched;
    _rvUI->SetActive(IsLocked());
}

void InventoryItemUI::Describe(engine::Fields& fields) {
    PictureTile::Describe(fields);
    fields.Required("_rvUI", _rvUI);
}

} // namespace Code::UI
