#pragma once

#include "actors/vehicles/PlayerVehicle.h"
#include "engine/core/Keyframes.h"
#include "engine/scene/Component.h"

namespace engine {
class RigidBody;
class WheelCollider;
} // namespace engine

namespace Axlework {

/// The name of a drive's pedals. Without one, the throttle is not read from the player's input.
struct VehicleInputs {
    std::string ThrottleInput = "Throttle";

    void Describe(engine::Fields& fields);
};

/// Turns the vehicle axes into steering, torque and a push on the body. Speeds are in km/h, torques in N·m.
class WheelVehicle final : public engine::Component {
public:
    static constexpr float KilometresPerHour = 3.6f;

    void Construct(Code::Services::IInputService& inputService);
    /// Giving up control cuts the motor and parks the car on its brakes.
    void SetControl(Code::Logic::ControlType controlType);
    Code::Logic::ControlType CurrentControlType() const { return _currentControlType; }
    bool IsControlled() const { return _isControlled; }

    /// Negative when reversing, and 0 without a driver.
    float Speed() const { return _speed; }
    float MaxSpeed() const { return _maxSpeed; }
    /// The share of the top speed, in either direction.
    float SpeedPercent() const { return _maxSpeed > 0 ? glm::abs(_speed / _maxSpeed) : 0; }
    /// A negative value is ignored.
    void SetMaxSpeed(float maxSpeed);
    void SetSpeedOnDamaged();

    void SetupCenterOfMass();
    /// Locks the drive wheels; `instant` also pins the body where it is.
    void StopVehicle(bool instant);
    void StartVehicle();
    void ToogleHandbrake(bool on) { _handbrake = on; }
    /// Back to where it started, at rest.
    void ResetPos();

    /// The player's input overwrites these two, unless "isPlayer" is off.
    void SetThrottle(float throttle) { _throttle = glm::clamp(throttle, -1.0f, 1.0f); }
    void SetSteering(float steering) { _steering = glm::clamp(steering, -1.0f, 1.0f); }
    void SetSteerAngle(float degrees);
    void SetSteerSpeed(float share);

    void Describe(engine::Fields& fields) override;

private:
    using Wheels = std::vector<engine::Ref<engine::WheelCollider>>;

    void Awake() override;
    void Start() override;
    void FixedUpdate() override;

    engine::Routine StopOnceSettled();
    void ReadInput();
    void ApplyTorques();
    void RotateWheelModels();

    Wheels _driveWheel;
    Wheels _turnWheel;
    Wheels _wheels;
    std::vector<engine::Ref<engine::Object>> _wheelModels;
    engine::Ref<engine::Object> _centerOfMass;
    engine::Ref<engine::RigidBody> _rb;
    engine::Keyframes<float> _turnInputCurve{{{-1, -1}, {1, 1}}};
    /// By the signed speed.
    engine::Keyframes<float> _motorTorque;
    float _diffGearing = 4;
    /// On the drive wheels, while rolling without throttle.
    float _brakeTorque = 5000;
    /// On every wheel, from the pedal and the handbrake.
    float _brakeForce = 1500;
    float _steerAngle = 30;
    /// The share of the remaining angle that the wheels turn in each step.
    float _steerSpeed = 0.2f;
    bool _isPlayer = true;
    VehicleInputs _inputs;

    Code::Services::IInputService* _inputService = nullptr;
    Code::Logic::ControlType _currentControlType = Code::Logic::ControlType::None;
    engine::Pose _spawnPose;
    bool _isControlled = false;
    bool _handbrake = false;
    float _steering = 0;
    float _throttle = 0;
    float _speed = 0;
    float _maxSpeed = 100;
    float _defaultMaxSpeed = 100;
};

} // namespace Axlework
