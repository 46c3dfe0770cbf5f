/*
 * Runs a pedestrian through idling, walking, ragdoll and death. `Initialize` has to come first, as
 * it supplies the states and the animator. Being carried takes two forms: on a hook a living
 * pedestrian stays upright and later falls back to its feet through the `FallAlive` routine, while
 * following a target turns it into a ragdoll. `_controlledMoveType` remembers which form has to be
 * undone at the end.
 */
#include "actors/bots/NpcBotCharacter.h"

#include "actors/bots/body/BotAnimators.h"
#include "actors/bots/body/BotCharacterMove.h"
#include "actors/bots/body/GroundProbe.h"
#include "actors/bots/states/WalkingStates.h"
#include "engine/scene/Fields.h"
#include "frame/helpers/ConstantValues.h"
#include "player/damage/Ragdoll.h"
#include "world/moving/MovableObjectService.h"

namespace Code::Logic {

using engine::Vec3;

namespace {

constexpr std::string_view SceneWithStreets = "Fallowmere_Buildings";

/// The states of a pedestrian.
class NpcBotStateMachine final : public BaseBotStateMachine {
public:
    // Any state that is entered or looked up has to be added here, including the dead state that
    // the base class enters in `Die`.
    NpcBotStateMachine(NpcBotCharacter& bot, IWalkingStreetsService& streets, ITargetPointService& targetPoints) {
        Add<IdleState>(bot);
        Add<WalkingStreetsState>(bot, streets);
        Add<RagdollState>(bot);
        Add<WalkingRandomlyState>(bot, targetPoints);
        Add<CharacterDeadState>(bot);
    }
};

} // namespace

void NpcBotCharacter::Initialize(IWalkingStreetsService& walkingStreetsService, ITargetPointService& targetPointService,
                                 Infrastructure::IGameFactory& gameFactory) {
    _npcBotAnimator = BotAnimator().GetObject().Require<NpcBotAnimator>();
    Activate(std::make_unique<NpcBotStateMachine>(*this, walkingStreetsService, targetPointService), gameFactory);
    Enter<IdleState>();
    // Each pedestrian draws its own pace once, between 0.8 and 2.5 by default.
    BotMove().SetSpeed(Random().Range(_minSpeed, _maxSpeed));
}

BotCharacterStateType NpcBotCharacter::CurrentStateType() const {
    if (IsIn<WalkingStreetsState>() || IsIn<WalkingRandomlyState>())
        return BotCharacterStateType::Walking;
    // Idle is also the answer for a dead pedestrian and for one that has no state machine yet.
    return IsIn<RagdollState>() ? BotCharacterStateType::Ragdoll : BotCharacterStateType::Idle;
}

bool NpcBotCharacter::CanInteractWithPlayer() const {
    return !IsIn<RagdollState>();
}

void NpcBotCharacter::StartWalkingStreets() {
    // Stays set through `StopToIdle`, which is how `ReturnWalkingStreets` tells an interrupted
    // walker from one that was never sent off.
    _activatedWithAction = true;
    _npcBotAnimator->PlayMoveTrigger();
    if (GetEngine().GetScene().ActiveName() == SceneWithStreets)
        Enter<WalkingStreetsState>();
    else
        Enter<WalkingRandomlyState>();
}

void NpcBotCharacter::StopToIdle() {
    // Has to come before the change to idle, after which the test would fail and the point would
    // not be saved. Random walkers have no point to keep.
    if (IsIn<WalkingStreetsState>())
        StateMachine().GetState<WalkingStreetsState>().SaveCurrentPoint();
    Enter<IdleState>();
}

void NpcBotCharacter::ReturnWalkingStreets() {
    if (_activatedWithAction && IsIn<IdleState>())
        StartWalkingStreets();
}

void NpcBotCharacter::LookAt(const engine::Object& target) {
    BotMove().RotateSlowlyTo(target);
}

void NpcBotCharacter::Wave() {
    _npcBotAnimator->PlayWave();
}

void NpcBotCharacter::OnDied(Vec3 attackDirection) {
    // A pedestrian that is already a ragdoll stays in that state: it doesn't enter the dead state,
    // and the event isn't raised again.
    if (!IsAlive() || IsIn<RagdollState>())
        return;
    // Ends a fall from the hook before the death. Otherwise the routine could land later and
    // switch the corpse's movement on.
    StopFallingAlive();
    Die();
    _ragdoll->Enable();
    _ragdoll->OnDiedRagdoll(attackDirection);
    BecameRagdoll.Raise(*this);
}

void NpcBotCharacter::OnPushed(Vec3 direction, int pushingPower) {
    // Through its health, or the corpse could be killed and counted a second time.
    LoseAllHealth({});
    _ragdoll->Push(direction, pushingPower);
}

void NpcBotCharacter::ActivateRagdoll() {
    // Makes repeated calls harmless. For a corpse `Enter` is refused, so it stays in the dead
    // state while its ragdoll is enabled.
    if (IsIn<RagdollState>())
        return;
    Enter<RagdollState>();
    _ragdoll->Enable();
    BecameRagdoll.Raise(*this);
}

void NpcBotCharacter::DisablePhysics() {
    _ragdoll->DisablePhysics();
}

void NpcBotCharacter::StartControlledMove(ControlledMoveType controlledMoveType, engine::Object* target,
                                          Vec3 initialTargetPosition) {
    // A new grab can come in the middle of a fall. Left running, the routine could switch movement
    // on while the pedestrian is being carried.
    StopFallingAlive();
    if (controlledMoveType == ControlledMoveType::HingeJoint) {
        // A ragdoll hangs limp without gravity. A living pedestrian only stops walking, so that it
        // can go on after landing.
        if (IsIn<RagdollState>()) {
            _ragdoll->DisableGravity();
            _ragdoll->SetHanging(true);
        } else {
            Enter<IdleState>();
        }
        HangOnHook();
    } else if (controlledMoveType == ControlledMoveType::Following) {
        ActivateRagdoll();
        _ragdoll->DisableGravity();
        _ragdoll->SetupMovedRagdoll(true);
        DragBy(_ragdoll->GetHips(), target, initialTargetPosition);
    }
    _controlledMoveType = controlledMoveType;
}

void NpcBotCharacter::FinishControlledMove() {
    // The mode is cleared while it is read, so a second call finds `None` and undoes nothing
    // twice.
    const ControlledMoveType finished = std::exchange(_controlledMoveType, ControlledMoveType::None);
    if (finished == ControlledMoveType::HingeJoint) {
        TakeOffHook();
        if (IsIn<RagdollState>())
            _ragdoll->SetHanging(false);
        else
            _fallingAliveRoutine = StartRoutine(FallAlive());
    } else if (finished == ControlledMoveType::Following) {
        // The pedestrian isn't returned to idle here: it remains in the ragdoll state after being
        // dragged.
        GetMovableObjectService().FinishControlledMove();
        _ragdoll->SetupMovedRagdoll(false);
    }
}

void NpcBotCharacter::Push(Vec3 direction) {
    _ragdoll->PushBody(direction, StaticData::ConstantValues::CHARACTER_PUSH_FORCE);
}

void NpcBotCharacter::Describe(engine::Fields& fields) {
    BotCharacterBase::Describe(fields);
    fields.OrOwn("_ragdoll", _ragdoll);
    fields.Required("_actionsUIPoint", _actionsUIPoint);
    fields("_maxSpeed", _maxSpeed);
    fields("_minSpeed", _minSpeed);
}

engine::Routine NpcBotCharacter::FallAlive() {
    using enum StaticData::LayerType;
    constexpr engine::LayerMask Surfaces = StaticData::LayersData::LayerByTypes({Ground, Building});
    constexpr float Tolerance = 0.1f;
    SetLoose(true);
    // As a trigger the collider would pass through the ground. It is solid only for the fall, and
    // `StopFallingAlive` turns it back.
    CharacterCollider().SetTrigger(false);
    do
        co_await engine::NextFrame();
    while (!SurfaceBelow(GetEngine(), GetObject().Position() + engine::axis::Up * Tolerance, 2 * Tolerance, Surfaces));
    BotMove().Enable();
    // This stops the handle of the very routine that is running, so it has to remain the last
    // step.
    StopFallingAlive();
}

// The common way out of a fall, whether by landing, death or a new grab. It is also called when no
// fall is under way, and then just sets the usual flags again.
void NpcBotCharacter::StopFallingAlive() {
    _fallingAliveRoutine.Stop();
    SetLoose(false);
    CharacterCollider().SetTrigger(true);
}

} // namespace Code::Logic
