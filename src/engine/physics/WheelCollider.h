#pragma once

#include "engine/physics/Collider.h"

namespace engine {

namespace physics {
class Tyre;
}

/// A sprung ray that carries, drives, brakes and steers the body above it. Its object marks the wheel's centre when
/// the vehicle stands level; the spring suits itself to the body's mass. Queries and triggers do not see it.
class WheelCollider final : public Collider {
public:
    WheelCollider();
    ~WheelCollider() override;

    float Radius() const { return _radius; }

    /// In N·m. The brake may be infinite, and works against the motor.
    float MotorTorque() const { return _motorTorque; }
    void SetMotorTorque(float torque);
    float BrakeTorque() const { return _brakeTorque; }
    void SetBrakeTorque(float torque);
    /// Degrees, positive to the right.
    float SteerAngle() const { return _steerAngle; }
    void SetSteerAngle(float degrees);

    /// Positive when rolling forward.
    float Rpm() const { return _rpm; }
    bool IsGrounded() const { return _grounded; }
    /// The hub in the world, sprung and steered but not spun. The object named by "visual" is kept there.
    Pose HubPose() const;

    void Describe(Fields& fields) override;

private:
    friend class physics::Tyre;

    void Build(physics::Shape& shape) const override;

    float _radius = 0.35f;
    float _suspensionDistance = 0.3f;
    float _springFrequency = 1.7f;
    float _dampingRatio = 0.6f;
    float _forwardGrip = 1.6f;
    float _sidewaysGrip = 1.4f;
    float _rollInfluence = 0.2f;
    Ref<Object> _visual;

    float _motorTorque = 0;
    float _brakeTorque = 0;
    float _steerAngle = 0;
    float _rpm = 0;
    float _compression = 0;
    bool _grounded = false;
    std::unique_ptr<physics::Tyre> _tyre;
};

} // namespace engine
