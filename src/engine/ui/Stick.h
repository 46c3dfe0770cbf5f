#pragma once

#include "engine/input/Key.h"
#include "engine/ui/Control.h"
#include "engine/ui/Rect.h"

namespace engine {

/// An on-screen stick, pushed from the middle of its rectangle. `Release` lets go of it.
class Stick : public Control {
public:
    bool Dragging() const { return IsPressed(); }
    /// No longer than 1.
    Vec2 Direction() const { return _direction; }
    float Horizontal() const { return _direction.x; }
    float Vertical() const { return _direction.y; }
    /// Where a finger has to be for that direction.
    Vec2 PositionFor(Vec2 direction) const;

    void Describe(Fields& fields) override;

private:
    struct Keys {
        KeySet up, left, down, right;

        void Describe(Fields& fields);
    };

    void OnPointerDown(const Pointer& pointer) override { OnDrag(pointer); }
    void OnDrag(const Pointer& pointer) override;
    void OnPointerUp(const Pointer&) override { Push({}); }
    std::optional<Vec2> KeyPosition(const Input& input) const override;
    void Push(Vec2 direction);

    Ref<Rect> _handle;
    Keys _keys;
    float _travel = 70;
    float _deadZone = 0.05f;
    Vec2 _direction;
};

} // namespace engine
