/*
 * Runs a blow from the start of its animation to the damage. Starting an attack only plays the
 * animation and begins the recharge; the animator's events, subscribed during initialization,
 * later land the blow and mark the animation as finished. Until initialization has supplied an
 * animator, no attack is allowed.
 */
#include "actors/bots/fighters/MeleeAttack.h"

#include "actors/bots/body/AnimatorEvents.h"
#include "actors/bots/body/BotAnimators.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Fields.h"
#include "frame/helpers/ObjectParentComponent.h"
#include "player/damage/Damagable.h"

namespace Code::Logic {

void MeleeAttack::Initialize(IBaseAnimator& animator, float attack, engine::LayerMask targetLayers,
                             AggroUnitType aggroUnitType) {
    _characterAnimator = animator;
    _damage = attack;
    _targetLayers = targetLayers;
    _aggroUnitType = aggroUnitType;
    Keep(animator.GetAnimatorEvents().AttackAnimationHit.Subscribe([this] { Hit(); }));
    Keep(animator.GetAnimatorEvents().AttackAnimationFinished.Subscribe([this] { _attackAnimationPlaying = false; }));
}

void MeleeAttack::StartAttack() {
    _characterAnimator->PlayAttack();
    _attackAnimationPlaying = true;
    // The running routine is itself the recharge flag that `CanAttack` reads. It counts from the
    // start of the swing, so the next blow may begin 2.3 seconds after this one began, not after
    // it landed.
    _recharging = StartRoutine(Recharge());
}

void MeleeAttack::Describe(engine::Fields& fields) {
    fields.Required("_hitPoint", _hitPoint);
    fields("_hitRadius", _hitRadius);
}

void MeleeAttack::Hit() {
    constexpr float HalfHeight = 1.5f;
    const engine::Object& attacker = GetObject();
    for (const engine::Collider* collider : GetEngine().Get<engine::Physics>().OverlapBox(
             _hitPoint->Position(), {_hitRadius, HalfHeight, _hitRadius}, attacker.Rotation(), _targetLayers)) {
        Damagable* receiver = Helpers::ObjectParentComponent::TryGetDamagableInParents(&collider->GetObject());
        const IAggroUnit* unit = receiver ? receiver->GetObject().Get<IAggroUnit>() : nullptr;
        // The layers alone do not tell the sides apart, so friends are passed over here and the
        // search goes on.
        if (!unit || unit->GetAggroUnitType() == _aggroUnitType)
            continue;
        const engine::Vec3 direction = engine::Normalized(collider->GetObject().Position() - attacker.Position());
        receiver->TakeDirectionalDamage(engine::Horizontal(direction), _damage);
        // One blow hurts one fighter once, even when several colliders lie in the box.
        return;
    }
}

engine::Routine MeleeAttack::Recharge() {
    co_await engine::Seconds(AttackRecharge);
}

} // namespace Code::Logic
