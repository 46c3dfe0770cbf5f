#pragma once

#include "engine/scene/Content.h"
#include "ui/elements/SelectorUI.h"

namespace engine {
class Button;
class Image;
struct Sprite;
} // namespace engine

namespace Code::UI {

/// The tile of one item, locked until enough rewarded ads have been watched for it.
class InventoryItemUI final : public SelectableItemUI {
public:
    /// Also names the tile's object after the item.
    void Initialize(const std::string& id, engine::Asset<engine::Sprite> icon, int rvCost, int rvWatched);
    void AddRvCount();
    void Select() override { ShowSelected(true); }
    void Deselect() override { ShowSelected(false); }

    int RvCost() const { return _rvCost; }
    int RvWatched() const { return _rvWatched; }
    bool IsLocked() const { return _rvWatched < _rvCost; }
    engine::Button& GetButton() const { return *_button; }

    void Describe(engine::Fields& fields) override;

private:
    void ShowSelected(bool selected);

    engine::Ref<engine::Button> _button;
    engine::Ref<engine::Image> _icon;
    std::vector<engine::Ref<engine::Object>> _selectedUI;
    engine::Ref<engine::Object> _rvUI;
    int _rvCost = 0;
    int _rvWatched = 0;
};

} // namespace Code::UI
