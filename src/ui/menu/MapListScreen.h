#pragma once

#include "ui/elements/SelectorUI.h"
#include "ui/menu/MenuCanvas.h"

#include <optional>

namespace engine {
class Button;
class Image;
class Text;
} // namespace engine
namespace Code::StaticData {
struct MapData;
}

namespace Code::UI {

/// What the play and load screens share: a list of map tiles, the selected map's details, and the way there and back.
class MapListScreen : public engine::Component {
public:
    /// An override must call this, and name the four protected references.
    void Describe(engine::Fields& fields) override;

protected:
    /// Wires the buttons and the tiles, and selects the first tile if there is one.
    void SetUp(const MenuServices& services, SelectableItems items);
    /// Loads the selected map behind the curtain.
    void StartSelectedMap(bool fromSave);

    /// The screen has opened, or another map is selected.
    virtual void Refresh() = 0;

    const MenuServices& GetServices() const { return *_services; }
    engine::Object& ItemsParent() const { return *_itemsParent; }
    SelectableItemUI* SelectedItem() const { return _selectorUI.SelectedItem(); }
    /// Null while no tile is selected.
    const StaticData::MapData* SelectedMap() const { return _mapData; }

    engine::Ref<engine::Object> _screen;
    engine::Ref<engine::Button> _openScreenButton;
    engine::Ref<engine::Text> _nameDisplay;
    engine::Ref<engine::Text> _descriptionDisplay;

private:
    void Open();
    void Close();
    void OnSelectedItem(const std::string& id);

    engine::Ref<engine::Button> _returnToMainScreenButton;
    engine::Ref<MenuMainScreenUI> _menuMainScreenUI;
    engine::Ref<engine::Object> _itemsParent;
    engine::Ref<engine::Image> _selectedMapPreview;

    std::optional<MenuServices> _services;
    SelectableItems _items;
    SelectorUI _selectorUI{_items};
    const StaticData::MapData* _mapData = nullptr;
};

} // namespace Code::UI
