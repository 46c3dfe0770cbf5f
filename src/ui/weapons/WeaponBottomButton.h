#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Button;
class Image;
} // namespace engine

namespace Code::UI {

/// One toggle of the weapon bar. While it is locked, a click asks for an ad instead.
class WeaponBottomButton final : public engine::Component {
public:
    using Action = std::function<void()>;

    /// Any action may be empty.
    void Initialize(Action onSelected, Action onDeselected, Action onRVClicked = {});
    void Initialize(bool lockedByRV);
    void UnlockByRV() { Initialize(false); }

    bool IsSelected() const { return _isSelected; }
    bool LockedByRV() const { return _lockedByRV; }

    void RequestRV() const;
    /// Both select it and run that action.
    void OnSelectedClick();
    void SelectGGun() { OnSelectedClick(); }
    /// These two run no action.
    void SetupUISelected() { SetSelected(true); }
    void SetupUIDeselected() { SetSelected(false); }

    void Describe(engine::Fields& fields) override;

private:
    void OnClick();
    void SetSelected(bool selected);

    engine::Ref<engine::Image> _frame;
    engine::Ref<engine::Image> _bg;
    engine::Ref<engine::Object> _rvIcon;
    engine::Ref<engine::Button> _button;
    engine::Color _frameSelectedColor;
    engine::Color _frameDeselectedColor;
    engine::Color _bgSelectedColor;
    engine::Color _bgDeselectedColor;

    Action _onSelected;
    Action _onDeselected;
    Action _onRVClicked;
    engine::Subscription _clicks;
    bool _isSelected = false;
    bool _lockedByRV = false;
};

} // namespace Code::UI
