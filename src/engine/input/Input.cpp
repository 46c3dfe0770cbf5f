/*
 * Buffers what the host feeds in and releases it one frame at a time, so that game code sees a
 * steady state with clear edges. Touches wait in `_fedTouches`, mouse motion in `_nextMouse`, and
 * keys and buttons as counts of changes due. `BeginFrame` moves the first three groups on, while
 * buttons advance only in `CommitButtons`. Losing focus or pausing goes through `CancelAll`, which
 * rewrites the waiting input rather than the current state.
 */
#include "engine/input/Input.h"

#include <algorithm>

namespace engine {

namespace {

constexpr float MouseAxisPerPixel = 0.1f;
constexpr float WheelAxisPerNotch = 0.1f;

} // namespace

void Input::Switch::Set(bool down) {
    // An odd number of waiting changes flips the current state. Up with one change due will be
    // down, so `Set(false)` makes it two: a quick tap shows as down in one frame and up in the
    // next, and a repeated `Set(true)` adds nothing.
    const bool willBeHeld = held != (changesDue % 2 == 1);
    if (down != willBeHeld)
        ++changesDue;
}

void Input::Switch::Advance() {
    // Taken even when nothing is due, which is what ends an edge after one step.
    wasHeld = held;
    if (changesDue > 0) {
        held = !held;
        --changesDue;
    }
}

Input::Input(Engine& engine) {
    _subscriptions += engine.FocusChanged.Subscribe([this](bool focused) {
        if (!focused)
            CancelAll();
    });
    _subscriptions += engine.PauseChanged.Subscribe([this](bool paused) {
        if (paused)
            CancelAll();
    });
}

const Touch* Input::FindTouch(int fingerId) const {
    const auto found = std::ranges::find(_touches, fingerId, &Touch::fingerId);
    return found == _touches.end() ? nullptr : &*found;
}

float Input::Axis(std::string_view name) const {
    if (!_developerKeys)
        return 0;
    // Opposite keys held together cancel out to 0.
    const auto either = [this](Key first, Key second) { return KeyHeld(first) || KeyHeld(second) ? 1.0f : 0.0f; };
    if (name == "Horizontal")
        return either("D", "Right") - either("A", "Left");
    if (name == "Vertical")
        return either("W", "Up") - either("S", "Down");
    if (name == "Mouse X")
        return _mouse.movement.x * MouseAxisPerPixel;
    if (name == "Mouse Y")
        return _mouse.movement.y * MouseAxisPerPixel;
    return name == "Mouse ScrollWheel" ? _mouse.wheel * WheelAxisPerNotch : 0;
}

void Input::PressFinger(int fingerId, Vec2 position) {
    _fedTouches.push_back({fingerId, TouchPhase::Began, position});
}

void Input::MoveFinger(int fingerId, Vec2 position) {
    _fedTouches.push_back({fingerId, TouchPhase::Moved, position});
}

void Input::LiftFinger(int fingerId) {
    _fedTouches.push_back({fingerId, TouchPhase::Ended});
}

void Input::SetKey(Key key, bool down) {
    if (key == Key())
        return;
    auto found = std::ranges::find(_keys, key, &std::pair<Key, Switch>::first);
    if (found == _keys.end())
        found = _keys.insert(found, {key, {}});
    found->second.Set(down);
}

void Input::MoveMouse(Vec2 position, Vec2 movement) {
    _nextMouse.position = position;
    _nextMouse.movement += movement;
}

void Input::CancelAll() {
    // Waiting touches go first, so that a finger that has not shown yet never begins.
    _fedTouches.clear();
    for (const Touch& touch : _touches)
        _fedTouches.push_back({touch.fingerId, TouchPhase::Canceled});
    // Replaces whatever was waiting: a held key gets exactly one change, its release, and a key
    // that is up stays up. Virtual buttons are left alone.
    for (auto& [key, state] : _keys)
        state.changesDue = state.held ? 1 : 0;
    _cancelDue = true;
}

bool Input::ControlKeysHeld(const KeySet& keys) const {
    // Asks `KeyState` directly, because `KeyHeld` is false whenever developer keys are off.
    return !_developerKeys && std::ranges::any_of(keys.keys, [this](Key key) { return KeyState(key).held; });
}

bool Input::ControlKeysDown(const KeySet& keys) const {
    return !_developerKeys && std::ranges::any_of(keys.keys, [this](Key key) { return KeyState(key).WentDown(); });
}

bool Input::AnyKeyWentDown() const {
    return std::ranges::any_of(_keys, [](const auto& entry) { return entry.second.WentDown(); });
}

void Input::SetButton(const std::string& name, bool down) {
    _buttons[name].Set(down);
}

void Input::CommitButtons() {
    for (auto& [name, state] : _buttons)
        state.Advance();
}

void Input::BeginFrame() {
    AdvanceTouches();
    for (auto& [key, state] : _keys)
        state.Advance();
    // Position carries over to the next frame; movement and wheel start again from zero.
    _mouse = std::exchange(_nextMouse, {_nextMouse.position});
    _keysCanceled = std::exchange(_cancelDue, false);
}

void Input::AdvanceTouches() {
    // Finished touches are removed here, not when they end, so that `Touches` shows their last
    // phase for one frame.
    std::erase_if(_touches, [](const Touch& touch) { return touch.IsOver(); });
    for (Touch& touch : _touches)
        touch.phase = TouchPhase::Stationary;

    // A finger that begins or ends does nothing else in that frame: the rest of what it did waits for the next.
    for (const Touch& fed : std::exchange(_fedTouches, {})) {
        const auto touch = std::ranges::find(_touches, fed.fingerId, &Touch::fingerId);
        // Moves and ends of a finger that is not down are dropped, such as a cancel for a touch
        // that was just erased.
        if (touch == _touches.end()) {
            if (fed.phase == TouchPhase::Began)
                _touches.push_back(fed);
        } else if (touch->phase == TouchPhase::Began || touch->IsOver()) {
            // Goes into the list that the exchange has just emptied, in its old order. Began,
            // Moved and Ended fed together show as Began in this frame, then as Ended at the moved
            // position in the next.
            _fedTouches.push_back(fed);
        } else if (fed.IsOver()) {
            // Only the phase changes, because a lift carries no position of its own.
            touch->phase = fed.phase;
        } else if (fed.position != touch->position) {
            *touch = {fed.fingerId, TouchPhase::Moved, fed.position};
        }
    }
}

Input::Switch Input::ButtonState(std::string_view name) const {
    const auto found = _buttons.find(name);
    return found == _buttons.end() ? Switch() : found->second;
}

Input::Switch Input::KeyState(Key key) const {
    const auto found = std::ranges::find(_keys, key, &std::pair<Key, Switch>::first);
    return found == _keys.end() ? Switch() : found->second;
}

void InstallInput(Engine& engine) {
    engine.Add<Input>(engine);
}

} // namespace engine
