#pragma once

#include "engine/scene/Object.h"

namespace engine {

namespace physics {
class Body;
}

/// `Force` and `Acceleration` act during the next step, the other two at once. `Acceleration` and `VelocityChange`
/// ignore the mass.
enum class ForceMode { Force, Acceleration, Impulse, VelocityChange };

/// Lets physics move its object, with the colliders at and below it. Writing the object's pose moves the body and
/// keeps its velocity. A kinematic body only follows its object: it pushes others and ignores forces and velocities.
class RigidBody final : public EngineComponent {
public:
    RigidBody();
    ~RigidBody() override;

    float Mass() const;
    void SetMass(float mass);
    bool IsKinematic() const;
    void SetKinematic(bool kinematic);
    bool UseGravity() const;
    void SetUseGravity(bool useGravity);
    bool FreezeRotation() const;
    void SetFreezeRotation(bool freeze);
    float Drag() const;
    void SetDrag(float drag);
    float AngularDrag() const;
    void SetAngularDrag(float drag);

    /// From the object's origin along its axes, unscaled. Until it is set it is the middle of the solid colliders.
    Vec3 CenterOfMass() const;
    void SetCenterOfMass(Vec3 center);
    Vec3 WorldCenterOfMass() const;
    /// It resists turning about each of its own axes as if its shapes were turned by this.
    void SetInertiaRotation(Quat rotation);

    /// Zero for a kinematic body.
    Vec3 Velocity() const;
    void SetVelocity(Vec3 velocity);
    /// Radians a second, about world axes.
    Vec3 AngularVelocity() const;
    void SetAngularVelocity(Vec3 velocity);

    void AddForce(Vec3 force, ForceMode mode = ForceMode::Force);
    /// Along the object's own axes, as is `AddRelativeTorque`.
    void AddRelativeForce(Vec3 force, ForceMode mode = ForceMode::Force);
    void AddForceAtPosition(Vec3 force, Vec3 position, ForceMode mode = ForceMode::Force);
    void AddTorque(Vec3 torque, ForceMode mode = ForceMode::Force);
    void AddRelativeTorque(Vec3 torque, ForceMode mode = ForceMode::Force);
    /// Falls off linearly to `radius`, and pushes as if from `upwardModifier` below the centre.
    void AddExplosionForce(float force, Vec3 center, float radius, float upwardModifier = 0,
                           ForceMode mode = ForceMode::Force);

    bool IsSleeping() const;
    void WakeUp();

    void Describe(Fields& fields) override;

    /// For the physics components.
    physics::Body& GetBody() const { return *_body; }

private:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnMoved() override;
    void OnParentChanged() override;

    std::unique_ptr<physics::Body> _body;
};

/// Pushes the `RigidBody` beside it in every step, along world axes. Like gravity, it lets a resting body sleep.
class ConstantForce final : public EngineComponent {
public:
    Vec3 Force() const { return _force; }
    void SetForce(Vec3 force);

    void Describe(Fields& fields) override;

private:
    void OnEnable() override { Apply(_force); }
    void OnDisable() override { Apply({}); }
    void Apply(Vec3 force);

    Vec3 _force;
    Vec3 _applied;
};

} // namespace engine
