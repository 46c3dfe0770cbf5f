/*
 * Fills the menu's tiles: the base tile takes the id and the picture, a map tile adds the name,
 * and a save tile adds the date. The date is kept only as the text on display, from which
 * LoadScreenUI reads it back.
 */
#include "ui/menu/MapItemUI.h"

#include "engine/scene/Fields.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "frame/helpers/RectTransformExtensions.h"

namespace Code::UI {

void MapItemUI::Describe(engine::Fields& fields) {
    PictureTile::Describe(fields);
    fields.Required("_mapName", _mapName);
}

void MapItemUI::Initialize(Logic::MapType mapType, const std::string& id, std::string name,
                           engine::Asset<engine::Sprite> icon) {
    SetItem(id, std::move(icon));
    _mapName->SetText(std::move(name));
    // For a Meadow map the picture's left and right offsets are set to 0; for other maps they stay
    // as they were laid out.
    if (mapType == Logic::MapType::Meadow) {
        auto& rect = Icon().GetObject().Require<engine::Rect>();
        Helpers::RectTransformExtensions::SetLeft(rect, 0);
        Helpers::RectTransformExtensions::SetRight(rect, 0);
    }
}

void SaveItemUI::Describe(engine::Fields& fields) {
    MapItemUI::Describe(fields);
    fields.Required("_saveData", _saveData);
}

void SaveItemUI::Initialize(Logic::MapType mapType, const std::string& id, std::string name, std::string date,
                            engine::Asset<engine::Sprite> icon) {
    // The base version must be named in full, because this overload hides it.
    MapItemUI::Initialize(mapType, id, std::move(name), std::move(icon));
    _saveData->SetText(std::move(date));
}

const std::string& SaveItemUI::Date() const {
    return _saveData->GetText();
}

} // namespace Code::UI
