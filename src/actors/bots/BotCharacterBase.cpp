/*
 * Carries what bots share: the state machine's life, death, and being dragged or hung on a hook.
 * Until `Activate` hands over a machine, `Update` does nothing and `Enter` is refused. Death is
 * final, because `Enter` also refuses to leave the dead state.
 */
#include "actors/bots/BotCharacterBase.h"

#include "actors/bots/body/BotAnimators.h"
#include "actors/bots/body/BotCharacterMove.h"
#include "actors/bots/states/SharedBotStates.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Fields.h"
#include "player/damage/Health.h"
#include "world/moving/MovableCharacterService.h"

namespace Code::Logic {

bool BotCharacterBase::IsAlive() const {
    // A bot without a state machine counts as alive too, which is why `CanChangeState` tests for
    // the machine separately.
    return !IsIn<CharacterDeadState>();
}

void BotCharacterBase::SetupPreview() {
    SpawnableObject::SetupPreview();
    _botAnimator->DisableAnimation();
    _botMove->DisableAgent();
}

void BotCharacterBase::DisableCharacterCollider() {
    _characterCollider->SetEnabled(false);
}

void BotCharacterBase::Describe(engine::Fields& fields) {
    SpawnableObject::Describe(fields);
    fields.Required("_objectType", _objectType);
    fields.Required("_botAnimator", _botAnimator);
    fields.OrOwn("_botMove", _botMove);
    fields.OrOwn("_characterCollider", _characterCollider);
}

void BotCharacterBase::Activate(std::unique_ptr<BaseBotStateMachine> stateMachine,
                                Infrastructure::IGameFactory& gameFactory) {
    GetObject().SetActive(true);
    // The machine arrives without a current state, so the caller has to enter the first one.
    _stateMachine = std::move(stateMachine);
    Construct(gameFactory);
}

void BotCharacterBase::Die() {
    Enter<CharacterDeadState>();
    DisableCharacterCollider();
    // Without its collider, a body that was falling would go on through the ground.
    SetLoose(false);
    SetMovableObject(false);
}

void BotCharacterBase::LoseAllHealth(engine::Vec3 attackDirection) {
    auto& damagable = GetObject().Require<Damagable>();
    // Takes exactly the health that is left, so that the death goes through the damage receiver
    // instead of straight to `Die`.
    damagable.TakeDirectionalDamage(attackDirection, damagable.GetHealth().CurrentHealth());
}

void BotCharacterBase::DragBy(engine::RigidBody& part, engine::Object* target, engine::Vec3 initialTargetPosition) {
    // Relies on the service that `Awake` installs. With a service of another kind the cast to a
    // reference would throw.
    auto& service = dynamic_cast<IMovableCharacterService&>(GetMovableObjectService());
    service.SetDraggedPart(part);
    service.StartControlledMove(ControlledMoveType::Following, target, initialTargetPosition);
}

void BotCharacterBase::HangOnHook() {
    _botMove->Disable();
    // The suspended colliders are kept until `TakeOffHook` restores them, so the two calls belong
    // in pairs. Movement is not switched on again there; that is left to the derived class.
    _hookedColliders.Suspend(GetObject());
    SetHangingOnHook(true);
}

void BotCharacterBase::TakeOffHook() {
    _hookedColliders.Restore();
    SetHangingOnHook(false);
    // The platform swings, and a bot never rights itself.
    GetObject().SetRotation(engine::LookRotation(engine::Horizontal(GetObject().Forward())));
}

void BotCharacterBase::Update() {
    if (!_stateMachine)
        return;
    _stateMachine->Update();
    SpawnableObject::Update();
}

void BotCharacterBase::Awake() {
    constexpr float ForceMultiplier = 50;
    // Replaces the general service with one for characters, which `DragBy` needs in order to name
    // the dragged part.
    SetMovableObjectService(std::make_unique<MovableCharacterService>(*this, ForceMultiplier));
}

void BotCharacterBase::RaiseRemoved() {
    OnRemoved.Raise(*this);
    OnRemovedUnit.Raise(GetObject().Id());
}

} // namespace Code::Logic
