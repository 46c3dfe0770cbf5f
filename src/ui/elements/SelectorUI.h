#pragma once

#include "engine/scene/Object.h"

namespace Code::UI {

/// A tile of a list in which one is highlighted.
class SelectableItemUI : public engine::Component {
public:
    const std::string& Id() const { return _id; }
    void SetId(std::string id) { _id = std::move(id); }
    /// Where its "new" badge goes.
    engine::Object& IndicatorRoot() const { return _indicatorRoot ? *_indicatorRoot : GetObject(); }

    virtual void Select() = 0;
    virtual void Deselect() = 0;
    virtual void Remove() { GetObject().Destroy(); }

    /// An override must call this.
    void Describe(engine::Fields& fields) override;

private:
    std::string _id;
    engine::Ref<engine::Object> _indicatorRoot;
};

using SelectableItems = std::vector<engine::Ref<SelectableItemUI>>;

/// Keeps one tile of a list selected, by its id.
class ISelectorUI {
public:
    virtual ~ISelectorUI() = default;

    /// Also raised for an id that no tile has.
    engine::Event<const std::string&> OnItemSelected;

    /// Null when none is selected.
    virtual SelectableItemUI* SelectedItem() const = 0;
    /// Takes the owner's list itself, not a copy. The selection stays as it is.
    virtual void SetItems(const SelectableItems& items) = 0;
    virtual void Deselect() = 0;
    virtual void Select(const std::string& id) = 0;
};

/// Selects the first tile with the id.
class SelectorUI final : public ISelectorUI {
public:
    explicit SelectorUI(const SelectableItems& items) : _items(&items) {}

    SelectableItemUI* SelectedItem() const override { return _selectedItem; }
    void SetItems(const SelectableItems& items) override { _items = &items; }
    void Deselect() override;
    void Select(const std::string& id) override;

private:
    const SelectableItems* _items;
    engine::Ref<SelectableItemUI> _selectedItem;
};

} // namespace Code::UI
