/*
 * Drives a wheeled body from the player's axes, or from a throttle and steering set by other code.
 * Construct must come before the first driven step, because ReadInput needs the input service.
 * Each controlled physics step measures the signed speed first, since the pedals and torques are
 * judged against it, then eases the steering, sets the wheels and spins the visible ones. Without
 * control FixedUpdate does nothing, so the brakes set by StopVehicle stay on.
 */
#include "actors/vehicles/WheelVehicle.h"

#include "engine/physics/RigidBody.h"
#include "engine/physics/WheelCollider.h"
#include "engine/scene/Fields.h"
#include "frame/input/IInputService.h"

namespace Axlework {

using Code::Logic::ControlType;
using engine::Vec3;
using engine::WheelCollider;

namespace {
/// The wheel that all the visible ones turn with.
constexpr std::size_t PacingWheel = 3;
} // namespace

void VehicleInputs::Describe(engine::Fields& fields) {
    fields("ThrottleInput", ThrottleInput);
}

void WheelVehicle::Construct(Code::Services::IInputService& inputService) {
    _inputService = &inputService;
    _currentControlType = ControlType::None;
}

void WheelVehicle::SetControl(ControlType controlType) {
    if (controlType == ControlType::Player) {
        StartVehicle();
        // The wheels are still braked at this point; the next FixedUpdate replaces their brake
        // torque through ApplyTorques.
        _isControlled = true;
    } else if (controlType == ControlType::None && std::exchange(_isControlled, false)) {
        // Cleared by hand, because FixedUpdate no longer updates them and Speed would keep its
        // last value.
        _speed = _throttle = 0;
        for (WheelCollider* wheel : _wheels)
            wheel->SetMotorTorque(0);
        StopVehicle(false);
    }
    _currentControlType = controlType;
}

void WheelVehicle::SetMaxSpeed(float maxSpeed) {
    if (maxSpeed >= 0)
        _maxSpeed = _defaultMaxSpeed = maxSpeed;
}

void WheelVehicle::SetSpeedOnDamaged() {
    constexpr float DamagedShare = 0.3f;
    // Taken from the default, not the current limit, so repeated damage does not add up: 100 gives
    // 30 each time.
    _maxSpeed = _defaultMaxSpeed * DamagedShare;
}

void WheelVehicle::SetupCenterOfMass() {
    if (_centerOfMass)
        _rb->SetCenterOfMass(_centerOfMass->LocalPosition());
}

void WheelVehicle::StopVehicle(bool instant) {
    for (WheelCollider* wheel : _driveWheel)
        wheel->SetBrakeTorque(engine::Infinity);
    if (instant) {
        _rb->SetVelocity({});
        _rb->SetKinematic(true);
    }
}

void WheelVehicle::StartVehicle() {
    _rb->SetKinematic(false);
}

void WheelVehicle::ResetPos() {
    GetObject().SetPositionAndRotation(_spawnPose.position, _spawnPose.rotation);
    GetObject().SkipInterpolation();
    _rb->SetVelocity({});
    _rb->SetAngularVelocity({});
}

void WheelVehicle::SetSteerAngle(float degrees) {
    constexpr float Widest = 50;
    _steerAngle = glm::clamp(degrees, 0.0f, Widest);
}

void WheelVehicle::SetSteerSpeed(float share) {
    constexpr float Slowest = 0.001f;
    _steerSpeed = glm::clamp(share, Slowest, 1.0f);
}

void WheelVehicle::Describe(engine::Fields& fields) {
    fields.OrOwn("rb", _rb);
    fields("driveWheel", _driveWheel);
    fields("turnWheel", _turnWheel);
    fields("_wheelModels", _wheelModels);
    fields("centerOfMass", _centerOfMass);
    fields("turnInputCurve", _turnInputCurve);
    fields.Required("motorTorque", _motorTorque);
    fields("diffGearing", _diffGearing);
    fields("brakeTorque", _brakeTorque);
    fields("brakeForce", _brakeForce);
    fields("steerAngle", _steerAngle);
    fields("steerSpeed", _steerSpeed);
    fields("isPlayer", _isPlayer);
    fields("m_Inputs", _inputs);
    // RotateWheelModels reads the wheel at index 3, so a car with three colliders has to fail
    // here.
    if (GetObject().GetAllInChildren<WheelCollider>().size() <= PacingWheel)
        fields.Fail("a car needs at least four wheel colliders");
}

void WheelVehicle::Awake() {
    for (WheelCollider* wheel : GetObject().GetAllInChildren<WheelCollider>())
        _wheels.emplace_back(wheel);
}

void WheelVehicle::Start() {
    _spawnPose = GetObject().WorldPose();
    SetupCenterOfMass();
    StartRoutine(StopOnceSettled());
}

void WheelVehicle::FixedUpdate() {
    // Acts beside the wheels' torque, and gives the cars their quick pick-up.
    constexpr float DirectForce = 4000;
    constexpr float LeastGrippingSpeed = 1;
    if (!_isControlled)
        return;

    const Vec3 forward = GetObject().Forward();
    const Vec3 velocity = _rb->Velocity();
    // Only the part along the nose counts, with its sign: 10 m/s forward gives 36, and backward
    // -36.
    _speed = glm::dot(velocity, forward) * KilometresPerHour;
    if (_isPlayer) {
        ReadInput();
        // Going forward, a car never slides. In the air the same rule would stall or hurl it, by the pitch of its nose.
        if (_speed > LeastGrippingSpeed && std::ranges::any_of(_wheels, &WheelCollider::IsGrounded))
            _rb->SetVelocity(engine::WithY(forward * glm::length(velocity), velocity.y));
    }
    // Closes a share of the gap in each step: from 0 towards 30 degrees at 0.2 it goes 6, 10.8,
    // 14.64.
    for (WheelCollider* wheel : _turnWheel)
        wheel->SetSteerAngle(engine::Lerp(wheel->SteerAngle(), _steering, _steerSpeed));
    ApplyTorques();
    // The sign of the throttle turns the push round, so it also helps when reversing or slowing
    // down.
    _rb->AddForce(engine::Horizontal(forward) * DirectForce * _throttle);
    RotateWheelModels();
}

engine::Routine WheelVehicle::StopOnceSettled() {
    constexpr float SettlingSeconds = 0.2f;
    co_await engine::Seconds(SettlingSeconds);
    // If a driver has taken over during the wait, the next driven step overwrites these brakes.
    StopVehicle(false);
}

void WheelVehicle::ReadInput() {
    const float pedal = _inputService->VehicleVerticalAxis();
    const bool braking = pedal * _speed < 0;
    // Above the top speed the pedal counts only against the motion: at 110 with a limit of 100,
    // forward gives 0 and backward still brakes.
    if (!_inputs.ThrottleInput.empty())
        _throttle = braking || glm::abs(_speed) <= _maxSpeed ? pedal : 0;
    // With the default curve and angle, a full axis of 1 steers to 30 degrees.
    _steering = _turnInputCurve.Evaluate(_inputService->VehicleHorizontalAxis()) * _steerAngle;
}

void WheelVehicle::ApplyTorques() {
    constexpr float IdleTorque = 0.0001f;
    // Below this speed the other pedal drives the other way instead of braking.
    constexpr float ReversingSpeed = 4;
    // At 20 km/h a throttle of -0.5 is not pulling and brakes with 1500 * 0.5 = 750; at 3 km/h it
    // drives the car backward.
    const bool pulling = glm::abs(_speed) < ReversingSpeed || (_speed >= 0) == (_throttle >= 0);
    const float brake = _handbrake ? _brakeForce : pulling ? 0 : _brakeForce * glm::abs(_throttle);
    // Every wheel gets its base values first, so nothing is left from the step before, and the
    // drive wheels are adjusted on top of them.
    for (WheelCollider* wheel : _wheels) {
        wheel->SetMotorTorque(IdleTorque);
        wheel->SetBrakeTorque(brake);
    }
    if (_handbrake)
        return;

    // The gearing is split between the drive wheels: 4 over two wheels gives each a factor of 2.
    const float share = _diffGearing / static_cast<float>(_driveWheel.size());
    for (WheelCollider* wheel : _driveWheel) {
        if (_throttle == 0 && _speed != 0)
            wheel->SetBrakeTorque(_brakeTorque);
        else if (_throttle != 0 && pulling)
            wheel->SetMotorTorque(_throttle * _motorTorque.Evaluate(_speed) * share);
    }
}

void WheelVehicle::RotateWheelModels() {
    // One turn a minute is 360 / 60 = 6 degrees a second, scaled here to one physics step.
    constexpr float DegreesPerRpm = 6 * engine::Clock::PhysicsStep;
    constexpr float LeastSpeed = 0.1f;
    float rpm = _wheels[PacingWheel]->Rpm();
    // When the pacing wheel reports no turning while the car moves, the speed stands in for it: 40
    // km/h turns the models as 40 rpm would.
    if (rpm == 0 && glm::abs(_speed) > LeastSpeed)
        rpm = _speed;
    for (engine::Object* model : _wheelModels)
        model->Rotate({rpm * DegreesPerRpm, 0, 0});
}

} // namespace Axlework
