/*
 * Switches a character between animated bones and simulated ones, and applies impulses to chosen
 * parts. Normally the hips hang below the character's root. While the body is carried they are
 * detached and lead, and `Update` moves the root after them by a stored offset. The part order in
 * `_rigidbodies` is fixed, since impulses pick their targets by index.
 */
#include "player/damage/Ragdoll.h"

#include "engine/animation/Animator.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Fields.h"

namespace Code::Logic {

using engine::Horizontal;
using engine::RigidBody;
using engine::Vec3;
using engine::axis::Up;

namespace {
constexpr float GentleArmLift = 20;
}

// The animator goes off before physics takes the bones, and comes back in `Disable` only after
// physics has let go, so the two never drive the same bones together.
void Ragdoll::Enable() {
    _animator->SetEnabled(false);
    SwitchPhysics(true);
}

void Ragdoll::Disable() {
    SwitchPhysics(false);
    _animator->SetEnabled(true);
}

void Ragdoll::DisableGravity() {
    for (RigidBody* part : _rigidbodies)
        part->SetUseGravity(false);
}

RigidBody& Ragdoll::GetClosestRigidbodyToPoint(Vec3 point) const {
    const auto distance = [point](const RigidBody* part) {
        return engine::SquaredLength(part->GetObject().Position() - point);
    };
    // `Describe` demands at least 11 parts, so there is an element to return. Squared distances
    // give the same order as true ones.
    return **std::ranges::min_element(_rigidbodies, {}, distance);
}

void Ragdoll::SetupMovedRagdoll(bool value) {
    _rigidbodies[Hips]->SetFreezeRotation(value);
    _rigidbodies[Chest]->SetFreezeRotation(value);
    // Ending the carry only frees the rotation again; the hips stay detached and the root keeps
    // following them.
    if (!value)
        return;
    _controlledMovementWasEnabled = true;
    LiftArms(GentleArmLift);
    // If the hips were still a child, each move of the root in `Update` would shift them too, and
    // the body would run away from itself.
    _hips->SetParent(nullptr);
    // Root minus hips at this moment: with the root at height 0 and the hips at 1, the root is
    // kept 1 below them.
    _hipsOffset = _character->Position() - _hips->Position();
    _pushed = false;
}

// Hanging reverses the lead: the hips become a kinematic child of the root, and `Update` stops
// writing the root's position.
void Ragdoll::SetHanging(bool hanging) {
    _controlledMovementWasEnabled = !hanging;
    _hips->SetParent(hanging ? _character.Get() : nullptr);
    GetHips().SetKinematic(hanging);
    GetHips().SetUseGravity(!hanging);
}

void Ragdoll::Push(Vec3 dir, int pushingPower) {
    constexpr float TrunkLift = 30, ArmLift = 60;
    constexpr float HipsShare = 1.8f, ChestShare = 1.2f, HeadShare = 0.2f;
    // Further calls do nothing until `SetupMovedRagdoll(true)` clears the flag.
    if (std::exchange(_pushed, true))
        return;
    // With a horizontal direction of length 1 and a power of 10, the hips get 18 sideways and 30
    // up, the chest 12 and 30, and the head 2 sideways.
    const Vec3 push = Horizontal(dir) * static_cast<float>(pushingPower);
    Kick(Hips, push * HipsShare + Up * TrunkLift);
    Kick(Chest, push * ChestShare + Up * TrunkLift);
    Kick(Head, push * HeadShare);
    LiftArms(ArmLift);
}

void Ragdoll::PushBody(Vec3 dir, int pushingPower) {
    // Holding the rotation of the parts for 0.1 seconds makes the body take the push as a whole
    // rather than spin around the chest.
    StartRoutine(FreezeRotationBriefly());
    Kick(Chest, dir * static_cast<float>(pushingPower));
}

void Ragdoll::OnDiedRagdoll(Vec3 pushDirection) {
    constexpr float DeathPush = 10;
    LiftArms(GentleArmLift);
    Kick(Hips, Horizontal(pushDirection) * DeathPush);
    Kick(Chest, Horizontal(pushDirection) * DeathPush);
}

void Ragdoll::Describe(engine::Fields& fields) {
    fields.Required("_rigidbodies", _rigidbodies);
    // The indices in `Part` run up to 10, and they are used without a further check.
    if (_rigidbodies.size() < PartCount)
        fields.Fail("a ragdoll needs at least 11 parts");
    // These defaults are gathered before the optional fields are read below, so the data can still
    // replace them.
    for (const RigidBody* part : _rigidbodies) {
        std::ranges::copy(part->GetObject().GetAll<engine::Collider>(), std::back_inserter(_colliders));
        std::ranges::copy(part->GetObject().GetAll<engine::ConstantForce>(), std::back_inserter(_constantForces));
    }
    _hips = GetHips().GetObject();
    _character = GetObject();

    fields("_colliders", _colliders);
    fields("_constantForces", _constantForces);
    fields.OrOwn("_animator", _animator);
    fields("_hips", _hips);
    fields("_character", _character);
}

void Ragdoll::Update() {
    if (_controlledMovementWasEnabled)
        _character->SetPosition(_hips->Position() + _hipsOffset);
}

void Ragdoll::OnDestroy() {
    // Carried hips no longer hang below the character, and would stay behind.
    if (_hips)
        _hips->Destroy();
}

void Ragdoll::SwitchPhysics(bool on) {
    // Pulls the loose body down in addition to gravity, and is set to zero again when physics is
    // switched off.
    const Vec3 extraPull{0, -10, 0};
    for (engine::Collider* collider : _colliders) {
        collider->SetEnabled(on);
        collider->SetTrigger(false);
    }
    for (RigidBody* part : _rigidbodies) {
        part->SetKinematic(!on);
        part->SetUseGravity(on);
    }
    for (engine::ConstantForce* force : _constantForces)
        force->SetForce(on ? extraPull : Vec3(0));
}

void Ragdoll::Kick(Part part, Vec3 impulse) {
    _rigidbodies[part]->AddForce(impulse, engine::ForceMode::Impulse);
}

void Ragdoll::LiftArms(float impulse) {
    for (const Part arm : {LeftUpperArm, LeftForearm, RightUpperArm, RightForearm})
        Kick(arm, Up * impulse);
}

engine::Routine Ragdoll::FreezeRotationBriefly() {
    constexpr float FreezeSeconds = 0.1f;
    for (RigidBody* part : _rigidbodies)
        part->SetFreezeRotation(true);
    co_await engine::Seconds(FreezeSeconds);
    for (RigidBody* part : _rigidbodies)
        part->SetFreezeRotation(false);
}

} // namespace Code::Logic
