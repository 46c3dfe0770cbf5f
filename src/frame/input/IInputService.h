#pragma once

#include "engine/core/Math.h"

namespace Code::Services {

/// The values that the machinery panels write and the machines read. Each keeps what was written last.
struct MachineryInput {
    float CraneLengthInput = 0;
    float CraneHookInput = 0;
    float MiniLoaderBucketInput = 0;
    float LeftJoysticVerticalInput = 0;
    float LeftJoysticHorizontalInput = 0;
    float RightJoysticVerticalInput = 0;
    float RightJoysticHorizontalInput = 0;
    bool CraneIsControlled = false;
    bool ReleaseObjectInput = false;
};

/// What the player's fingers mean to the game.
class IInputService {
public:
    virtual ~IInputService() = default;

    /// The movement stick, each axis in -1..1.
    virtual float HorizontalAxis() const = 0;
    virtual float VerticalAxis() const = 0;

    /// Written by the vehicle panels.
    virtual float VehicleHorizontalAxis() const = 0;
    virtual void SetVehicleHorizontalAxis(float value) = 0;
    virtual float VehicleVerticalAxis() const = 0;
    virtual void SetVehicleVerticalAxis(float value) = 0;

    /// How far the finger that turns the view moved in the last update, in screen pixels.
    virtual engine::Vec2 CameraPointerInputDelta() const = 0;
    virtual bool HasCameraInput() const = 0;
    virtual bool HasJoystickInput() const = 0;
    /// A vehicle axis or a stick axis is not zero.
    virtual bool HasVehicleInput() const = 0;

    /// True in the frame in which the jump button went down.
    virtual bool Jump() const = 0;
    /// True in the frame in which the exit button was released.
    virtual bool ExitVehicle() const = 0;
    virtual MachineryInput& GetMachineryInput() = 0;

    /// Once a frame, except while a scene loads.
    virtual void TickUpdate() = 0;
};

} // namespace Code::Services
