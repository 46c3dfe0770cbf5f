/*
 * Drives a melee bot's pursuit by its distance to the target. Beyond the follow radius it wanders
 * off or drops the target; within striking distance it stops and hits; in between it approaches.
 * Enter() switches the movement on and Exit() switches it off, so the steps in Update() can rely
 * on it.
 */
#include "actors/bots/fighters/FollowAggroState.h"

#include "actors/bots/body/BotAnimators.h"
#include "actors/bots/body/BotCharacterMove.h"
#include "actors/bots/fighters/BotEnemyFollower.h"
#include "actors/bots/fighters/MeleeAttack.h"
#include "actors/bots/targets/HittableTargetService.h"

namespace Code::Logic {

FollowAggroState::FollowAggroState(BotEnemyFollower& follower) : PursuingState(follower), _follower(follower) {}

void FollowAggroState::Enter() {
    // Without a target nothing more is done, as the bot may already have been sent to another
    // state.
    if (!FindTarget())
        return;
    Move().Enable();
    _bot.BotAnimator().PlayIdle();
}

void FollowAggroState::Update() {
    // Slightly more than the default standing offset of 1, so a bot that stops 1 m short can
    // strike. An offset above 1.02 would stop it out of reach.
    constexpr float AttackRadius = 1.02f;
    if (!KeepTarget())
        return;
    const bool inFollow = _targetDistance <= _bot.FollowRadius();
    if (!inFollow && _follower.CanRandomlyWalk()) {
        _follower.StartWalkingRandomly();
        // The state has just been left, so nothing below may steer the bot any more.
        return;
    }

    const bool pathIsDue = PathIsDue();
    if (!inFollow) {
        _target = nullptr;
        if (pathIsDue)
            Move().StopMovement();
    } else if (_targetDistance <= AttackRadius) {
        Strike();
    } else if (!_follower.GetMeleeAttack().AttackAnimationPlaying()) {
        if (pathIsDue)
            Approach(_follower.TargetStandingOffset());
        SteerStraightWithoutPath();
    }
}

void FollowAggroState::Exit() {
    Move().Disable();
}

void FollowAggroState::Strike() {
    constexpr float FacingDegrees = 5;
    MeleeAttack& attack = _follower.GetMeleeAttack();
    Move().StopMovement();
    if (attack.CanAttack() && IsFacing(_bot.GetObject(), _targetPosition, FacingDegrees))
        attack.StartAttack();
    // Checked after the attack may have started: the bot turns between blows, and holds its
    // direction during one.
    if (!attack.AttackAnimationPlaying())
        Move().RotateToTarget(_targetPosition);
}

} // namespace Code::Logic
