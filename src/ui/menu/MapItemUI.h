#pragma once

#include "engine/scene/Content.h"
#include "ui/elements/SelectorUI.h"
#include "world/maps/MapType.h"

namespace engine {
class Image;
class Text;
struct Sprite;
} // namespace engine

namespace Code::UI {

/// The tile of a map in the menu. Its object takes the map's id as its name.
class MapItemUI : public SelectableItemUI {
public:
    void Initialize(Logic::MapType mapType, const std::string& id, std::string name,
                    engine::Asset<engine::Sprite> icon);
    void Select() override { ShowSelected(true); }
    void Deselect() override { ShowSelected(false); }

    void Describe(engine::Fields& fields) override;

private:
    void ShowSelected(bool selected);

    engine::Ref<engine::Image> _icon;
    engine::Ref<engine::Text> _mapName;
    std::vector<engine::Ref<engine::Object>> _selectedUI;
};

/// The tile of a saved game.
class SaveItemUI final : public MapItemUI {
public:
    void Initialize(Logic::MapType mapType, const std::string& id, std::string name, std::string date,
                    engine::Asset<engine::Sprite> icon);
    const std::string& Date() const;

    void Describe(engine::Fields& fields) override;

private:
    engine::Ref<engine::Text> _saveData;
};

} // namespace Code::UI
