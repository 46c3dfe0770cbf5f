/*
 * Adds press feedback to the engine's button: a press shrinks the object and runs one callback,
 * and a release grows it back and runs the other. The shared tweens do the motion.
 */
#include "ui/elements/ButtonExtended.h"

#include "engine/scene/Fields.h"

namespace Code::UI {

void ButtonExtended::Describe(engine::Fields& fields) {
    Button::Describe(fields);
    fields("_scaleMin", _scaleMin);
}

void ButtonExtended::AddListeners(std::function<void()> onPointerDown, std::function<void()> onPointerUp) {
    _onPointerDownCallback = std::move(onPointerDown);
    _onPointerUpCallback = std::move(onPointerUp);
}

void ButtonExtended::ScaleDownUp() {
    // Two yoyo loops end at the scale they started from, which is not 1 if a tween was cut short,
    // so the completion still grows the button back.
    ScaleButtonDown(GetObject(), _scaleMin).SetLoops(2, engine::LoopType::Yoyo).OnComplete(*this, [this] {
        ScaleButtonBack(GetObject());
    });
}

void ButtonExtended::OnPointerDown(const engine::Pointer& pointer) {
    Button::OnPointerDown(pointer);
    if (!IsInteractable())
        return;
    ScaleButtonDown(GetObject(), _scaleMin);
    if (_onPointerDownCallback)
        _onPointerDownCallback();
}

void ButtonExtended::OnPointerUp(const engine::Pointer& pointer) {
    Button::OnPointerUp(pointer);
    ScaleButtonBack(GetObject());
    if (_onPointerUpCallback)
        _onPointerUpCallback();
}

} // namespace Code::UI
