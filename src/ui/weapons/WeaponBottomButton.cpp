/*
 * Keeps the selected and locked state of a bar button, colours it to match the selection and runs
 * the owner's actions on clicks. The owner can also set the look alone, through SetupUISelected
 * and SetupUIDeselected, to follow changes made elsewhere.
 */
#include "ui/weapons/WeaponBottomButton.h"

#include "engine/scene/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace Code::UI {

namespace {

void Run(const WeaponBottomButton::Action& action) {
    // Calling an empty std::function would throw.
    if (action)
        action();
}

} // namespace

void WeaponBottomButton::Initialize(Action onSelected, Action onDeselected, Action onRVClicked) {
    _onSelected = std::move(onSelected);
    _onDeselected = std::move(onDeselected);
    _onRVClicked = std::move(onRVClicked);
    _clicks = _button->OnClick.Subscribe([this] { OnClick(); });
    SetupUIDeselected();
}

// Touches only the lock and its icon; selection and actions stay as they were.
void WeaponBottomButton::Initialize(bool lockedByRV) {
    _lockedByRV = lockedByRV;
    _rvIcon->SetActive(lockedByRV);
}

void WeaponBottomButton::RequestRV() const {
    Run(_onRVClicked);
}

void WeaponBottomButton::OnSelectedClick() {
    // Marked first, so the action sees IsSelected true and its own changes to the look have the
    // last word.
    SetupUISelected();
    Run(_onSelected);
}

void WeaponBottomButton::Describe(engine::Fields& fields) {
    fields.OrOwn("_frame", _frame);
    fields.Required("_bg", _bg);
    fields.Required("_rvIcon", _rvIcon);
    fields.OrOwn("_button", _button);
    fields("_frameSelectedColor", _frameSelectedColor);
    fields("_frameDeselectedColor", _frameDeselectedColor);
    fields("_bgSelectedColor", _bgSelectedColor);
    fields("_bgDeselectedColor", _bgDeselectedColor);
}

void WeaponBottomButton::OnClick() {
    // Tested before the selection, so a click on a locked button does not toggle it.
    if (_lockedByRV) {
        RequestRV();
    } else if (_isSelected) {
        SetupUIDeselected();
        Run(_onDeselected);
    } else {
        OnSelectedClick();
    }
}

void WeaponBottomButton::SetSelected(bool selected) {
    _isSelected = selected;
    _frame->SetColor(selected ? _frameSelectedColor : _frameDeselectedColor);
    _bg->SetColor(selected ? _bgSelectedColor : _bgDeselectedColor);
}

} // namespace Code::UI
