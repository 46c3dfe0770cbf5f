/*
 * Gives a tile its id and picture, and switches its marks together as it is selected or
 * deselected.
 */
#include "ui/elements/PictureTile.h"

#include "engine/scene/Fields.h"
#include "engine/ui/Image.h"

namespace Code::UI {

void PictureTile::Describe(engine::Fields& fields) {
    SelectableItemUI::Describe(fields);
    fields.Required("_icon", _icon);
    fields("_selectedUI", _selectedUI);
}

void PictureTile::SetItem(const std::string& id, engine::Asset<engine::Sprite> icon) {
    SetId(id);
    GetObject().SetName(id);
    _icon->SetSprite(std::move(icon));
}

void PictureTile::ShowSelected(bool selected) {
    // The marks are optional, and with an empty list selection leaves them out.
    for (engine::Object* mark : _selectedUI)
        mark->SetActive(selected);
}

} // namespace Code::UI
