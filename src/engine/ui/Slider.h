#pragma once

#include "engine/input/Key.h"
#include "engine/ui/Control.h"
#include "engine/ui/Rect.h"

namespace engine {

/// A value set by a finger along a track. It moves the anchors of its fill and handle, whose parent is the track.
class Slider final : public Control {
public:
    /// Also raised by `SetValue`, when the value changes.
    Event<float> OnValueChanged;

    float Value() const { return _value; }
    void SetValue(float value);
    float MinValue() const { return _min; }
    float MaxValue() const { return _max; }
    /// Where a finger has to be for that value.
    Vec2 PositionFor(float value) const;

    void Describe(Fields& fields) override;

private:
    struct Keys {
        KeySet more, less;

        void Describe(Fields& fields);
    };

    void Awake() override { PlaceParts(); }
    void OnPointerDown(const Pointer& pointer) override { OnDrag(pointer); }
    void OnDrag(const Pointer& pointer) override;
    std::optional<Vec2> KeyPosition(const Input& input) const override;
    int Axis() const { return _vertical ? 1 : 0; }
    float FractionOf(float value) const;
    Area Track() const;
    void PlaceParts();

    Ref<Rect> _fill;
    Ref<Rect> _handle;
    Keys _keys;
    float _min = 0;
    float _max = 1;
    float _value = 0;
    /// How long a key takes from one end to the other.
    float _keySeconds = 1;
    bool _vertical = false;
};

} // namespace engine
