#pragma once

#include "engine/ui/Control.h"
#include "engine/ui/Rect.h"

namespace engine {

/// Moves a child, its content, by drag, inertia and wheel. How far it goes depends on the content's active children,
/// whatever size the content itself has. Put a `Mask` beside it.
class ScrollView final : public Control {
public:
    /// From the start, in canvas units.
    float Offset() const { return _offset; }
    void SetOffset(float offset);
    float MaxOffset() const;
    void Stop() { _velocity = 0; }
    /// The way a finger moves to scroll onward.
    Vec2 Onward() const { return _horizontal ? Vec2(-1, 0) : Vec2(0, 1); }

    void Describe(Fields& fields) override;

private:
    friend class Ui;

    void OnPointerDown(const Pointer& pointer) override;
    void OnDrag(const Pointer& pointer) override;
    void OnPointerUp(const Pointer& pointer) override;
    void TurnWheel(float notches);
    void Settle();
    void PlaceThumb(float maxOffset);

    Ref<Rect> _content;
    /// Shows the place in the list by its anchors; hidden when there is nothing to scroll.
    Ref<Rect> _thumb;
    bool _horizontal = false;
    float _offset = 0;
    float _velocity = 0;
    Vec2 _lastPosition;
};

} // namespace engine
