#pragma once

#include "engine/scene/Content.h"
#include "ui/elements/SelectorUI.h"

namespace engine {
class Image;
struct Sprite;
} // namespace engine

namespace Code::UI {

/// A tile with a picture, and with marks that show while it is selected.
class PictureTile : public SelectableItemUI {
public:
    void Select() final { ShowSelected(true); }
    void Deselect() final { ShowSelected(false); }

    /// An override must call this.
    void Describe(engine::Fields& fields) override;

protected:
    /// Also names the tile's object after the id.
    void SetItem(const std::string& id, engine::Asset<engine::Sprite> icon);
    engine::Image& Icon() const { return *_icon; }

private:
    void ShowSelected(bool selected);

    engine::Ref<engine::Image> _icon;
    std::vector<engine::Ref<engine::Object>> _selectedUI;
};

} // namespace Code::UI
