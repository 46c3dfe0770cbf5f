/*
 * Turns raw keys and axis values into the signals of named actions and axes. ActionAxis remembers
 * its last state and the frames of its edges, so a plain number becomes down, press and up,
 * whereas ActionData and AxisData derive their answers afresh from the input at each call.
 */
#include "player/kit/input/InputBindings.h"

#include "engine/input/Input.h"
#include "engine/scene/Fields.h"

namespace Gunwright {

using enum EAxisState;

// Needs asking in each frame while the axis is held. Pushed in frame 10 it gives PositiveDown,
// from 11 on PositivePress; let go in 20 it gives PositiveUp, and NONE in 21.
EAxisState ActionAxis::Evaluate(float value, std::int64_t frame) {
    if (_axisStateClamp != EAxisStateClamp::OnlyNegative && value > _threshold)
        return _axisState = Press(true, frame);
    if (_axisStateClamp != EAxisStateClamp::OnlyPositive && value < -_threshold)
        return _axisState = Press(false, frame);

    const bool wasPositive = _axisState == PositiveDown || _axisState == PositivePress;
    const bool wasNegative = _axisState == NegativeDown || _axisState == NegativePress;
    if (_touchDown && (wasPositive || wasNegative)) {
        _releasedFrame = frame;
        return _axisState = wasPositive ? PositiveUp : NegativeUp;
    }
    // In the frame of release _touchDown stays set, so a second call returns the same Up state;
    // the next frame clears it.
    if (_releasedFrame < frame)
        _touchDown = false;
    return _axisState = _touchDown ? _axisState : NONE;
}

EAxisState ActionAxis::Press(bool positive, std::int64_t frame) {
    // Becomes a hold only in the frame after the edge. Asked again in the same frame, the axis
    // still reports Down.
    _touchDown |= _pressedFrame == frame - 1;
    if (_touchDown)
        return positive ? PositivePress : NegativePress;
    _pressedFrame = frame;
    return positive ? PositiveDown : NegativeDown;
}

void ActionAxis::Describe(engine::Fields& fields) {
    fields.Required("axisName", axisName);
    fields("axisSource", axisSource);
    fields("threshold", _threshold);
    fields("axisStateClamp", _axisStateClamp);
}

bool ActionData::KeysSignal(const engine::Input& input, EActionEvent event) const {
    const auto signals = [&](engine::Key key) {
        return event == EActionEvent::Down ? input.KeyDown(key)
               : event == EActionEvent::Up ? input.KeyUp(key)
                                           : input.KeyHeld(key);
    };
    // An action of type Axis ignores its keys, even if some are listed.
    return type != EActionType::Axis && std::ranges::any_of(keys, signals);
}

void ActionData::Describe(engine::Fields& fields) {
    fields("name", name);
    fields("type", type);
    fields("keys", keys);
    fields("actionAxes", actionAxes);
}

void CustomKeys::Describe(engine::Fields& fields) {
    fields("negativeKey", negativeKey);
    fields("positiveKey", positiveKey);
}

float AxisData::GetAxisValue(const engine::Input& input) const {
    float value = 0;
    if (type != EAxisType::Custom)
        for (const std::string& axis : engineAxes)
            value += input.Axis(axis);
    if (type != EAxisType::Engine)
        for (const CustomKeys& pair : customKeys)
            value += input.KeyHeld(pair.negativeKey) ? -1 : input.KeyHeld(pair.positiveKey) ? 1 : 0;
    // An engine axis at 1 plus a held positive key sums to 2, which normalize cuts to 1.
    return normalize ? glm::clamp(value, -1.0f, 1.0f) : value;
}

void AxisData::Describe(engine::Fields& fields) {
    fields("name", name);
    fields("type", type);
    fields("engineAxes", engineAxes);
    fields("customKeys", customKeys);
    fields("normalize", normalize);
}

} // namespace Gunwright
