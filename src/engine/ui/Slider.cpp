/*
 * Keeps a value within its range and shows it through the anchors of a fill and a handle. A press
 * or drag becomes a fraction of the track and goes to `SetValue`, which moves the parts and raises
 * the event. Held keys are expressed as a finger position, using the reverse of the drag's
 * calculation.
 */
#include "engine/ui/Slider.h"

#include "engine/input/Input.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Placement.h"

namespace engine {

void Slider::SetValue(float value) {
    value = glm::clamp(value, _min, _max);
    if (value == _value)
        return;
    _value = value;
    PlaceParts();
    // Comes last, so a listener finds the new value stored and the parts in place.
    OnValueChanged.Raise(value);
}

Vec2 Slider::PositionFor(float value) const {
    Vec2 fraction{0.5f};
    fraction[Axis()] = FractionOf(value);
    return Track().At(fraction);
}

void Slider::Describe(Fields& fields) {
    Control::Describe(fields);
    fields("fill", _fill);
    fields("handle", _handle);
    fields("keys", _keys);
    fields("keySeconds", _keySeconds);
    fields("min", _min);
    fields("max", _max);
    fields("value", _value);
    fields("vertical", _vertical);
    // `FractionOf` divides by the difference, so it must not be zero.
    if (_min >= _max)
        fields.Fail("a slider's min must be below its max");
    _value = glm::clamp(_value, _min, _max);
}

void Slider::Keys::Describe(Fields& fields) {
    fields("more", more);
    fields("less", less);
}

void Slider::OnDrag(const Pointer& pointer) {
    const Area track = Track();
    const float length = track.Size()[Axis()];
    // On a track from -100 to 100 with values from 0 to 10, a finger at 50 gives 7.5. Beyond the
    // ends, `SetValue` clamps.
    if (IsInteractable() && length > 0)
        SetValue(Lerp(_min, _max, (pointer.position - track.min)[Axis()] / length));
}

std::optional<Vec2> Slider::KeyPosition(const Input& input) const {
    const int direction = input.ControlKeysHeld(_keys.more) - input.ControlKeysHeld(_keys.less);
    if (direction == 0)
        return std::nullopt;
    // One frame's share of the range: for 0 to 10 in 2 seconds, a frame of 0.1 s moves the value
    // by 0.5.
    return PositionFor(_value + direction * (_max - _min) * Time().RealDeltaTime() / _keySeconds);
}

float Slider::FractionOf(float value) const {
    return (value - _min) / (_max - _min);
}

Area Slider::Track() const {
    const Placement own = Placement::Of(GetObject());
    const Rect* part = _handle ? _handle : _fill;
    if (!part)
        return own.area;
    const Placement track = Placement::OfParent(part->GetObject());
    // Pointers arrive in the slider's own space, so the track's corners are brought there by way
    // of canvas space.
    return {own.FromCanvas(track.ToCanvas(track.area.min)), own.FromCanvas(track.ToCanvas(track.area.max))};
}

void Slider::PlaceParts() {
    const auto atValue = [this](Vec2 anchor) {
        anchor[Axis()] = FractionOf(_value);
        return anchor;
    };
    // The fill keeps its lower anchor and so grows with the value, while both anchors of the
    // handle move together.
    if (_fill)
        _fill->SetAnchors(_fill->AnchorMin(), atValue(_fill->AnchorMax()));
    if (_handle)
        _handle->SetAnchors(atValue(_handle->AnchorMin()), atValue(_handle->AnchorMax()));
}

} // namespace engine
