/*
 * Sets up a melee bot and decides its speed and its next state. Pursuit and idling use the full
 * default speed, wandering a share of it, so each way into those states sets the speed first. When
 * a state reports that no target is left, the bot wanders or idles, depending on the flag given to
 * Initialize(). Landing, carrying and the reaction to shots come from the base class, which calls
 * back into the overrides here.
 */
#include "actors/bots/fighters/BotEnemyFollower.h"

#include "actors/bots/body/BotAnimators.h"
#include "actors/bots/body/BotCharacterMove.h"
#include "actors/bots/fighters/FollowAggroState.h"
#include "actors/bots/fighters/MeleeAttack.h"
#include "actors/bots/states/WalkingStates.h"
#include "actors/bots/targets/DamagableTargetsService.h"
#include "engine/scene/Fields.h"

namespace Code::Logic {

namespace {

/// The states of a melee bot.
class EnemyFollowerStateMachine final : public BaseBotStateMachine {
public:
    // Holds the states that this bot and its base class enter. Wandering is the one that also
    // needs the target points.
    EnemyFollowerStateMachine(BotEnemyFollower& bot, ITargetPointService& targetPoints) {
        Add<BotAggroIdleState>(bot);
        Add<FollowAggroState>(bot);
        Add<CharacterDeadState>(bot);
        Add<WalkingRandomlyState>(bot, targetPoints);
        Add<RagdollState>(bot);
    }
};

} // namespace

void BotEnemyFollower::Initialize(AggroUnitType aggroUnitType, IDamagableTargetsService& damagableTargetsService,
                                  ITargetPointService& targetPointService, Infrastructure::IGameFactory& gameFactory,
                                  bool canRandomlyWalking) {
    _canRandomlyWalking = canRandomlyWalking;
    // The attack gets its animator, damage and target layers before Enlist() brings the bot to
    // life, so that no state meets it unprepared.
    _meleeAttack->Initialize(BotAnimator(), Attack(), damagableTargetsService.GetTargetLayerTypesFor(aggroUnitType),
                             aggroUnitType);
    Enlist(aggroUnitType, damagableTargetsService,
           std::make_unique<EnemyFollowerStateMachine>(*this, targetPointService), gameFactory);
}

void BotEnemyFollower::EnterIdleState() {
    // Wandering may have left the bot slow, so the full speed is restored.
    BotMove().SetSpeed(_defaultSpeed);
    AggroBot::EnterIdleState();
}

void BotEnemyFollower::StartWalkingRandomly() {
    constexpr float WanderingShare = 0.6f;
    // With the default speed of 3 the bot wanders at 1.8. _enteredFollowingState is left as it is,
    // so a bot that was pursuing before it wandered resumes the pursuit after being dropped.
    BotMove().SetSpeed(_defaultSpeed * WanderingShare);
    Enter<WalkingRandomlyState>();
}

void BotEnemyFollower::OnNoTarget() {
    if (_canRandomlyWalking)
        StartWalkingRandomly();
    else
        EnterIdleState();
}

void BotEnemyFollower::OnPushed(engine::Vec3 direction, int) {
    constexpr float ShoveMetres = 2;
    // The power passed in is ignored: the push takes all health, and the shove covers 2 m for a
    // direction of length 1.
    LoseAllHealth(direction);
    BotMove().OnPushed(direction, ShoveMetres);
}

void BotEnemyFollower::Describe(engine::Fields& fields) {
    AggroBot::Describe(fields);
    fields.OrOwn("_meleeAttack", _meleeAttack);
    fields("_targetStandingOffset", _targetStandingOffset);
    fields("_defaultSpeed", _defaultSpeed);
}

bool BotEnemyFollower::AnswersShot() const {
    // A bot already in pursuit gets no target here, so a further shot neither costs a search nor
    // restarts the state. Otherwise the nearest target counts up to and including FollowRadius():
    // with 2000, one at 1500 is answered and one at 2500 is not.
    const Damagable* target = IsIn<FollowAggroState>() ? nullptr : FindClosestTarget();
    return target && glm::distance(target->GetObject().Position(), GetObject().Position()) <= FollowRadius();
}

void BotEnemyFollower::EnterPursuitState() {
    BotMove().SetSpeed(_defaultSpeed);
    Enter<FollowAggroState>();
}

void BotEnemyFollower::FallDead(engine::Vec3) {
    // This kind dies by animation, so the direction of the attack plays no part.
    BotAnimator().PlayDeath();
}

} // namespace Code::Logic
