/*
 * Turns touches into a camera delta and world button events, following one finger for either
 * purpose but never for both at once. TickUpdate first drops fingers that are gone, then looks for
 * new presses, world buttons before the view, and then follows the finger it holds. It has to run
 * once per frame, because a finger in its Began phase counts as new.
 */
#include "frame/input/InputService.h"

#include "engine/input/Input.h"
#include "frame/lifecycle/AppNativeEvents.h"
#include "ui/elements/WorldButton.h"

namespace Code::Services {

using engine::Touch;
using engine::TouchPhase;
using engine::Vec2;

namespace {
constexpr std::string_view JumpButton = "Jump";
constexpr std::string_view ExitVehicleButton = "ExitVehicle";
} // namespace

InputService::InputService(const engine::Engine& engine, IJoystick& joystick)
    : _input(engine.Get<engine::Input>()), _joystick(joystick), _pointerLocation(engine) {
    _pause = Logic::AppNativeEvents::OnApplicationPauseEvent.Subscribe([this](bool paused) {
        if (paused)
            FinishCameraControl();
    });
}

bool InputService::HasVehicleInput() const {
    return _vehicleAxes != Vec2(0) || _joystick->Direction() != Vec2(0);
}

bool InputService::Jump() const {
    return _input.ButtonDown(JumpButton);
}

bool InputService::ExitVehicle() const {
    return _input.ButtonUp(ExitVehicleButton);
}

void InputService::TickUpdate() {
    // Must come first: the Follow methods dereference FindTouch without a null test and rely on
    // lost fingers having been dropped.
    DropLostFingers();
    if (!HasCameraInput()) {
        if (!_touchIdForWorldButton)
            PressWorldButtons();
        // Also true right after a new press, so that finger cannot start turning the view in the
        // same frame.
        if (_touchIdForWorldButton)
            return FollowWorldButtonPress();
        StartCameraControl();
    }
    // A finger taken just now is followed at once, with a delta of zero, because its own position
    // was stored as the previous one.
    if (HasCameraInput())
        FollowCameraControl();
}

// There are no updates while a scene loads, so a finger may have left unseen.
void InputService::DropLostFingers() {
    if (_touchIdForCameraControl && IsLost(*_touchIdForCameraControl))
        FinishCameraControl();
    if (_touchIdForWorldButton && IsLost(*_touchIdForWorldButton))
        ReleaseWorldButton(nullptr);
}

bool InputService::IsLost(int fingerId) const {
    const Touch* touch = _input.FindTouch(fingerId);
    // A held finger has passed its Began phase, so seeing that phase again means that a new finger
    // took over the id.
    return !touch || touch->phase == TouchPhase::Began;
}

void InputService::PressWorldButtons() {
    for (const Touch& touch : _input.Touches()) {
        if (touch.phase != TouchPhase::Began || !Heeds(touch.fingerId))
            continue;
        if (UI::WorldButton* button = TryGetWorldButtonClicked(touch.position)) {
            // If two fingers press buttons in one frame, the later one wins and the earlier button
            // is let go without a click.
            ReleaseWorldButton(nullptr);
            _touchIdForWorldButton = touch.fingerId;
            _clickedWorldButton = button;
            button->IsPointerDown();
        }
    }
}

void InputService::FollowWorldButtonPress() {
    const Touch& touch = *_input.FindTouch(*_touchIdForWorldButton);
    if (touch.IsOver())
        ReleaseWorldButton(TryGetWorldButtonClicked(touch.position));
}

// The pressed button hears false unless the finger lifted on it; the button under the lift hears
// true. Pressing A and lifting on B gives A false and B true.
void InputService::ReleaseWorldButton(UI::WorldButton* clicked) {
    _touchIdForWorldButton.reset();
    if (UI::WorldButton* pressed = std::exchange(_clickedWorldButton, nullptr); pressed && pressed != clicked)
        pressed->IsPointerUp(false);
    if (clicked)
        clicked->IsPointerUp(true);
}

void InputService::StartCameraControl() {
    for (const Touch& touch : _input.Touches())
        if (touch.phase == TouchPhase::Began && Heeds(touch.fingerId) && IsPointerOverCameraControlArea(touch.position))
            OnStartedCameraControl(touch);
}

void InputService::OnStartedCameraControl(const Touch& touch) {
    _touchIdForCameraControl = touch.fingerId;
    _pointerPositionPreviousFrame = touch.position;
}

void InputService::FollowCameraControl() {
    const Touch& touch = *_input.FindTouch(*_touchIdForCameraControl);
    if (touch.IsOver())
        return FinishCameraControl();
    // The exchange stores the new position and yields the old one: from (100, 200) to (130, 190)
    // the delta is (30, -10).
    _cameraPointerInputDelta = touch.position - std::exchange(_pointerPositionPreviousFrame, touch.position);
}

// Zeroes the delta because TickUpdate no longer writes it once control has ended, and readers
// would go on seeing the last movement.
void InputService::FinishCameraControl() {
    _touchIdForCameraControl.reset();
    _cameraPointerInputDelta = _pointerPositionPreviousFrame = Vec2(0);
}

bool InputService::IsPointerOverCameraControlArea(Vec2 position) const {
    // PointerLocation finds the area even under other elements, so ordinary UI at the point has to
    // be excluded here.
    return !_pointerLocation.IsPointerOverUI(position) && _pointerLocation.IsPointerOverCameraControlArea(position);
}

UI::WorldButton* InputService::TryGetWorldButtonClicked(Vec2 position) const {
    const engine::Object* object = _pointerLocation.IsPointerOverWorldButton(position);
    return object ? object->Get<UI::WorldButton>() : nullptr;
}

bool StandaloneInputService::Heeds(int fingerId) const {
    return fingerId == engine::Input::MouseFinger;
}

} // namespace Code::Services
