/*
 * Runs what fighting bots share: waking at the player's shot, being carried, landing and dying.
 * StartControlledMove() fixes the body and enters the ragdoll state, and FinishControlledMove()
 * lets a living bot drop. Update() then waits for the landing and resumes either the pursuit or
 * the idle state, as _enteredFollowingState tells. Death takes another path: the fall is computed
 * here frame by frame, from the speed the body had when it died. Enlist() has to run before
 * anything that looks for a target.
 */
#include "actors/bots/fighters/AggroBot.h"

#include "actors/bots/body/GroundProbe.h"
#include "actors/bots/states/SharedBotStates.h"
#include "actors/bots/targets/DamagableTargetsService.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/Fields.h"
#include "frame/helpers/ConstantValues.h"
#include "player/weapons/WeaponModeService.h"
#include "world/moving/MovableObjectService.h"

namespace Code::Logic {

using engine::Vec3;

Damagable* AggroBot::FindClosestTarget() const {
    return _damagableTargetsService->TryGetClosestTarget(GetObject().Position(), _aggroUnitType);
}

void AggroBot::EnterIdleState() {
    // Cleared so that a bot picked up while idle is idle again after it lands.
    _enteredFollowingState = false;
    Enter<BotAggroIdleState>();
}

void AggroBot::EnterRagdollState() {
    Enter<RagdollState>();
}

void AggroBot::OnDied(Vec3 attackDirection) {
    if (!IsAlive())
        return;
    // Without this, Update() could take a dead bot's landing for a living one's and put it back
    // into an active state.
    _fallingAlive = false;
    // Read before Die(), while the body still has its speed. Falling at 4 m/s gives 4; a body that
    // rises or rests gives 0, and still starts the fall.
    _deadFallSpeed = std::max(0.0f, -Body().Velocity().y);
    Die();
    FallDead(attackDirection);
}

void AggroBot::StartControlledMove(ControlledMoveType controlledMoveType, engine::Object* target,
                                   Vec3 initialTargetPosition) {
    _controlledMoveType = controlledMoveType;
    // A bot caught again in mid-air must not be treated as landed while it is carried.
    _fallingAlive = false;
    SetLoose(false);
    CharacterCollider().SetTrigger(false);
    if (controlledMoveType == ControlledMoveType::Following)
        DragBy(Body(), target, initialTargetPosition);
    else
        HangOnHook();
    EnterRagdollState();
}

void AggroBot::FinishControlledMove() {
    // The type is cleared as it is read, so a second call finds None and returns without releasing
    // anything twice.
    const ControlledMoveType finished = std::exchange(_controlledMoveType, ControlledMoveType::None);
    if (finished == ControlledMoveType::None)
        return;
    if (finished == ControlledMoveType::Following)
        GetMovableObjectService().FinishControlledMove();
    else
        TakeOffHook();
    // Only a living bot is let loose and waits for its landing; a dead one stays fixed.
    _fallingAlive = IsAlive();
    SetLoose(_fallingAlive);
}

void AggroBot::Push(Vec3 direction) {
    constexpr float Force = StaticData::ConstantValues::ENEMY_PUSH_FORCE;
    // This does not arm the landing check, which FinishControlledMove() alone does.
    SetLoose(IsAlive());
    Body().AddForce(direction * Force, engine::ForceMode::Impulse);
}

void AggroBot::Describe(engine::Fields& fields) {
    BotCharacterBase::Describe(fields);
    fields("_attack", _attack);
    fields("_followRadius", _followRadius);
}

void AggroBot::Enlist(AggroUnitType side, IDamagableTargetsService& targets,
                      std::unique_ptr<BaseBotStateMachine> stateMachine, Infrastructure::IGameFactory& gameFactory) {
    _aggroUnitType = side;
    // The pointer is not owned and FindClosestTarget() uses it unchecked, so it is set before the
    // first state is entered, and the service must outlive the bot's use of it.
    _damagableTargetsService = &targets;
    Activate(std::move(stateMachine), gameFactory);
    Enter<BotAggroIdleState>();
}

void AggroBot::StartPursuit() {
    // Set before the state is entered, because a pursuit that finds nobody may fall back to
    // EnterIdleState(), which has to have the last word.
    _enteredFollowingState = true;
    EnterPursuitState();
}

void AggroBot::OnEnable() {
    KeepWhileEnabled(WeaponModeService::OnUseWeaponClick.Subscribe([this] { OnPlayerUsedWeapon(); }));
}

void AggroBot::Update() {
    BotCharacterBase::Update();
    if (_deadFallSpeed)
        FallToTheGround();
    if (!_fallingAlive || !HasLanded())
        return;
    _fallingAlive = false;
    // The body is fixed again before a state takes over the movement.
    SetLoose(false);
    if (_enteredFollowingState)
        StartPursuit();
    else
        EnterIdleState();
}

void AggroBot::OnPlayerUsedWeapon() {
    if (!CanChangeState() || !AnswersShot())
        return;
    // A pursuit would switch the agent on and pin it to the ground, so one that is in the air starts on landing.
    if (IsIn<RagdollState>())
        _enteredFollowingState = true;
    else
        StartPursuit();
}

// The dead body is fixed and has no collider, so it is brought down by hand, and stops on what it meets.
void AggroBot::FallToTheGround() {
    constexpr float Lift = 0.3f;
    auto& physics = GetEngine().Get<engine::Physics>();
    const float dt = Time().DeltaTime();
    // From 4 m/s, with gravity 10 and a frame of 0.02 s, the speed becomes 4.2 and the step 0.084
    // m.
    const float speed = *_deadFallSpeed + glm::length(physics.Gravity()) * dt;
    const Vec3 position = GetObject().Position();
    // The ray starts 0.3 m above the feet, to find a floor level with them or slightly higher, and
    // reaches to the end of this step, so a fast fall cannot skip a thin floor.
    const auto below = physics.Raycast({position + engine::axis::Up * Lift, engine::axis::Down}, Lift + speed * dt,
                                       StaticData::LayersData::SolidLayers(), engine::Triggers::Ignore);
    if (below) {
        GetObject().SetPosition(engine::WithY(position, below->point.y));
        // An empty value ends the fall; Update() does not come back here until another death sets
        // it.
        _deadFallSpeed.reset();
    } else {
        GetObject().SetPosition(position + engine::axis::Down * (speed * dt));
        _deadFallSpeed = speed;
    }
}

bool AggroBot::HasLanded() const {
    constexpr float RestingSpeed = 0.1f, GroundReach = 0.1f;
    // Both tests are needed: the vertical speed is also near 0 at the top of a throw or just after
    // release, and the ground is also near while the bot is still dropping fast.
    return glm::abs(Body().Velocity().y) < RestingSpeed &&
           SurfaceBelow(GetEngine(), GetObject().Position(), GroundReach);
}

} // namespace Code::Logic
