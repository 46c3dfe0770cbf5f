/*
 * Shrinks on a press and grows back on a release, with two flags that let the shrink finish first.
 */
#include "ui/elements/WorldButton.h"

#include "engine/scene/Fields.h"

namespace Code::UI {

void WorldButton::Describe(engine::Fields& fields) {
    fields("_scaleMin", _scaleMin);
}

void WorldButton::IsPointerDown() {
    _isPressed = true;
    ScaleDown();
}

void WorldButton::IsPointerUp(bool click) {
    if (click)
        _onClick.Raise();
    _isPressed = false;
    ScaleBack();
}

engine::Tween& WorldButton::ScaleDown() {
    _scalingDown = true;
    return ScaleButtonDown(GetObject(), _scaleMin).OnComplete(*this, [this] {
        _scalingDown = false;
        ScaleBack();
    });
}

void WorldButton::ScaleBack() {
    // Both the release and the end of the shrink come here, and whichever is later starts the
    // growth.
    if (!_isPressed && !_scalingDown)
        ScaleButtonBack(GetObject());
}

} // namespace Code::UI
