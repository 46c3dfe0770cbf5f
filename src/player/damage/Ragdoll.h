#pragma once

#include "engine/physics/RigidBody.h"

namespace engine {
class Animator;
class Collider;
} // namespace engine

namespace Code::Logic {

/// Hands a humanoid's bones from its animation to physics and back, and gives the loose body its impulses.
class Ragdoll final : public engine::Component {
public:
    void Enable();
    void Disable();
    /// As `Disable`, but the body keeps the pose it lies in.
    void DisablePhysics() { SwitchPhysics(false); }
    void DisableGravity();

    engine::RigidBody& GetHips() const { return *_rigidbodies[Hips]; }
    engine::RigidBody& GetClosestRigidbodyToPoint(engine::Vec3 point) const;

    /// Readies the body for being carried by its hips. From then on the character's root follows them.
    void SetupMovedRagdoll(bool value);
    /// A body that has been carried leads its root. On the crane's hook it must follow the root instead.
    void SetHanging(bool hanging);
    /// Knocks the body over; only once until it has been carried again.
    void Push(engine::Vec3 dir, int pushingPower);
    void PushBody(engine::Vec3 dir, int pushingPower);
    void OnDiedRagdoll(engine::Vec3 pushDirection);

    /// "_colliders" and "_constantForces" default to those on the objects of "_rigidbodies".
    void Describe(engine::Fields& fields) override;

private:
    /// Places in `_rigidbodies`; 1 to 4 are the legs.
    enum Part { Hips = 0, Chest = 5, LeftUpperArm, LeftForearm, Head, RightUpperArm, RightForearm, PartCount };

    void Update() override;
    void OnDestroy() override;

    void SwitchPhysics(bool on);
    void Kick(Part part, engine::Vec3 impulse);
    void LiftArms(float impulse);
    engine::Routine FreezeRotationBriefly();

    std::vector<engine::Ref<engine::Collider>> _colliders;
    std::vector<engine::Ref<engine::RigidBody>> _rigidbodies;
    std::vector<engine::Ref<engine::ConstantForce>> _constantForces;
    engine::Ref<engine::Animator> _animator;
    engine::Ref<engine::Object> _hips;
    engine::Ref<engine::Object> _character;
    engine::Vec3 _hipsOffset;
    bool _controlledMovementWasEnabled = false;
    bool _pushed = false;
};

} // namespace Code::Logic
