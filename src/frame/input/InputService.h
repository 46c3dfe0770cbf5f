/*
 * Implements the input contract on top of the engine's input, the stick and a pointer lookup.
 * Stick and button values are read live on each call, vehicle axes and machinery values stay as
 * last written, and camera values change in TickUpdate or when the app pauses. The subclasses
 * differ only in which fingers they heed.
 */
#pragma once

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "frame/input/IInputService.h"
#include "frame/input/Joystick.h"
#include "frame/input/PointerLocation.h"

#include <optional>

namespace engine {
class Input;
struct Touch;
} // namespace engine
namespace Code::UI {
class WorldButton;
}

namespace Code::Services {

/// Reads the stick and the virtual buttons, and follows one finger: on a world button, or turning the view.
class InputService : public IInputService {
public:
    InputService(const engine::Engine& engine, IJoystick& joystick);

    float HorizontalAxis() const override { return _joystick->Horizontal(); }
    float VerticalAxis() const override { return _joystick->Vertical(); }
    float VehicleHorizontalAxis() const override { return _vehicleAxes.x; }
    void SetVehicleHorizontalAxis(float value) override { _vehicleAxes.x = value; }
    float VehicleVerticalAxis() const override { return _vehicleAxes.y; }
    void SetVehicleVerticalAxis(float value) override { _vehicleAxes.y = value; }

    engine::Vec2 CameraPointerInputDelta() const override { return _cameraPointerInputDelta; }
    bool HasCameraInput() const override { return _touchIdForCameraControl.has_value(); }
    bool HasJoystickInput() const override { return _joystick->Dragging(); }
    bool HasVehicleInput() const override;
    bool Jump() const override;
    bool ExitVehicle() const override;
    MachineryInput& GetMachineryInput() override { return _machineryInput; }

    void TickUpdate() override;

private:
    /// Whether that finger may press world buttons and turn the view.
    virtual bool Heeds(int fingerId) const = 0;

    void DropLostFingers();
    // Also true when the id has passed to a new finger.
    bool IsLost(int fingerId) const;
    void PressWorldButtons();
    void FollowWorldButtonPress();
    // Ends the press; `clicked` is the button under the lifted finger, or null when nothing was
    // clicked.
    void ReleaseWorldButton(UI::WorldButton* clicked);
    void StartCameraControl();
    void OnStartedCameraControl(const engine::Touch& touch);
    void FollowCameraControl();
    void FinishCameraControl();
    bool IsPointerOverCameraControlArea(engine::Vec2 position) const;
    UI::WorldButton* TryGetWorldButtonClicked(engine::Vec2 position) const;

    const engine::Input& _input;
    engine::Ref<IJoystick> _joystick;
    Helpers::PointerLocation _pointerLocation;
    // Holds the pause handler, which captures this object.
    engine::Subscription _pause;
    engine::Vec2 _vehicleAxes;
    MachineryInput _machineryInput;

    // Set exactly while a finger turns the view; HasCameraInput reports it.
    std::optional<int> _touchIdForCameraControl;
    engine::Vec2 _cameraPointerInputDelta;
    // Starting point for the next delta; meaningful only while a finger turns the view.
    engine::Vec2 _pointerPositionPreviousFrame;
    // Set together with the clicked button, and never at the same time as the camera finger.
    std::optional<int> _touchIdForWorldButton;
    engine::Ref<UI::WorldButton> _clickedWorldButton;
};

/// Heeds every finger.
class MobileInputService final : public InputService {
public:
    using InputService::InputService;

private:
    bool Heeds(int) const override { return true; }
};

/// Heeds the left mouse button alone.
class StandaloneInputService final : public InputService {
public:
    using InputService::InputService;

private:
    bool Heeds(int fingerId) const override;
};

} // namespace Code::Services
