#pragma once

#include "engine/scene/Object.h"
#include "ui/inventory/InventoryTabType.h"

namespace engine {
class Button;
class Image;
} // namespace engine

namespace Code::UI {

/// The button of one inventory tab.
class IInventoryTabButton {
public:
    virtual ~IInventoryTabButton() = default;

    virtual void InitializeButton(std::function<void()> onClick) = 0;
    virtual void OnDeselected() = 0;
    virtual void OnSelected() = 0;
};

/// Changes its colours, and takes no clicks while its tab is the current one.
class InventoryTabButton final : public engine::Component, public IInventoryTabButton {
public:
    void InitializeButton(std::function<void()> onClick) override;
    void OnDeselected() override { SetSelected(false); }
    void OnSelected() override { SetSelected(true); }

    InventoryTabType TabType() const { return _tabType; }
    /// The window's heading while this tab is shown.
    const std::string& Title() const { return _title; }
    engine::Object& IndicatorRoot() const { return *_indicatorRoot; }

    void Describe(engine::Fields& fields) override;

private:
    struct Look {
        engine::Color background;
        engine::Color icon;

        void Describe(engine::Fields& fields);
    };

    void SetSelected(bool selected);

    InventoryTabType _tabType = InventoryTabType::None;
    std::string _title;
    engine::Ref<engine::Object> _indicatorRoot;
    engine::Ref<engine::Button> _button;
    engine::Ref<engine::Image> _background;
    engine::Ref<engine::Image> _icon;
    Look _selectedColors;
    Look _defaultColors;
};

} // namespace Code::UI
