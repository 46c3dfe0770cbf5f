/*
 * Scrolls by shifting the content's anchored position and remembering how far it is from the
 * start. Drag, wheel and glide all go through `SetOffset`, which clamps to the present overhang,
 * moves the content and updates the thumb. Drags also build up a velocity, which `Settle` spends
 * and lets decay once the view is not pressed. `Settle` sets the offset even without a glide, so
 * content that has become shorter is pulled back into range.
 */
#include "engine/ui/ScrollView.h"

#include "engine/scene/Fields.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Placement.h"

namespace engine {

namespace {

constexpr float SpeedLeftAfterASecond = 0.05f;
/// In canvas units a second.
constexpr float RestingSpeed = 12;
constexpr float SpeedSmoothingSeconds = 0.04f;
constexpr float UnitsPerWheelNotch = 90;

} // namespace

void ScrollView::SetOffset(float offset) {
    if (!_content)
        return;
    const float maxOffset = MaxOffset();
    const float kept = glm::clamp(offset, 0.0f, maxOffset);
    // Reaching either end drops the speed, so no glide keeps pushing against it.
    if (kept != offset)
        Stop();
    // Moves by the difference, so the content's position at offset 0 need not be stored.
    _content->SetAnchoredPosition(_content->AnchoredPosition() + Onward() * (kept - _offset));
    _offset = kept;
    PlaceThumb(maxOffset);
}

float ScrollView::MaxOffset() const {
    if (!_content)
        return 0;
    const Object& content = _content->GetObject();
    const Area view = Placement::OfParent(content).area;
    // Takes the present scroll out again; otherwise the overhang would shrink as the view scrolls.
    const Area atStart = _content->Within(view).Moved(-Onward() * _offset);
    const Layout* layout = content.Get<Layout>();
    const float padding = layout ? layout->Padding() : 0;

    float overhang = 0;
    for (const Object* child : content.Children()) {
        if (const Rect* rect = child->ActiveSelf() ? child->Get<Rect>() : nullptr) {
            const Area item = rect->Within(atStart).Grown(padding);
            overhang = glm::max(overhang, _horizontal ? item.max.x - view.max.x : view.min.y - item.min.y);
        }
    }
    return overhang;
}

void ScrollView::Describe(Fields& fields) {
    Control::Describe(fields);
    fields.Required("content", _content);
    fields("thumb", _thumb);
    fields("horizontal", _horizontal);
}

void ScrollView::OnPointerDown(const Pointer& pointer) {
    Stop();
    _lastPosition = pointer.position;
}

void ScrollView::OnDrag(const Pointer& pointer) {
    // The last position is updated even when the view is not interactable, so the content does not
    // jump if it becomes so during the press.
    const float moved = glm::dot(pointer.position - std::exchange(_lastPosition, pointer.position), Onward());
    if (!IsInteractable())
        return;
    if (const float seconds = Time().RealDeltaTime(); seconds > 0)
        _velocity = Lerp(_velocity, moved / seconds, 1 - glm::exp(-seconds / SpeedSmoothingSeconds));
    SetOffset(_offset + moved);
}

void ScrollView::OnPointerUp(const Pointer&) {
    // A view hidden during a press does not glide when it comes back; otherwise the speed is kept
    // for `Settle`.
    if (!IsActiveAndEnabled())
        Stop();
}

void ScrollView::TurnWheel(float notches) {
    Stop();
    if (IsInteractable())
        SetOffset(_offset - notches * UnitsPerWheelNotch);
}

void ScrollView::Settle() {
    float glide = 0;
    if (!IsPressed()) {
        const float seconds = Time().RealDeltaTime();
        // Decay alone would never reach zero, hence the cut at the resting speed. The power makes
        // it independent of frame rate: 1000 falls to 50 in a second.
        _velocity = glm::abs(_velocity) < RestingSpeed ? 0 : _velocity * glm::pow(SpeedLeftAfterASecond, seconds);
        glide = _velocity * seconds;
    }
    SetOffset(_offset + glide);
}

void ScrollView::PlaceThumb(float maxOffset) {
    if (!_thumb)
        return;
    constexpr float SmallestOverhang = 1;
    _thumb->GetObject().SetActive(maxOffset >= SmallestOverhang);
    const int axis = _horizontal ? 0 : 1;
    const float shown = Placement::OfParent(_content->GetObject()).area.Size()[axis];
    const float whole = glm::max(shown + maxOffset, SmallestOverhang);
    // Anchors count from the bottom, so a vertical thumb starts from what is still below the view.
    // With 400 shown, an overhang of 600 and an offset of 150, it spans 0.45 to 0.85.
    const float before = _horizontal ? _offset : maxOffset - _offset;
    Vec2 min = _thumb->AnchorMin();
    Vec2 max = _thumb->AnchorMax();
    min[axis] = before / whole;
    max[axis] = (before + shown) / whole;
    _thumb->SetAnchors(min, max);
}

} // namespace engine
