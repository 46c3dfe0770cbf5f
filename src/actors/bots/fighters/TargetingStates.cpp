/*
 * Keeps a fighter's target and the measurements that its states decide by, and moves it towards
 * that target. A pursuing state first makes sure of its target, then asks whether a path is due,
 * and either requests one or steers directly. The outcome of the last request decides whether
 * direct steering is used.
 */
#include "actors/bots/fighters/TargetingStates.h"

#include "actors/bots/body/BotCharacterMove.h"
#include "actors/bots/fighters/AggroBot.h"
#include "actors/bots/targets/DamagableTargetsService.h"
#include "engine/navigation/Navigation.h"

namespace Code::Logic {

bool TargetingState::FindTarget() {
    _target = _bot.FindClosestTarget();
    if (_target)
        return true;
    _bot.OnNoTarget();
    return false;
}

void TargetingState::Measure() {
    _targetPosition = _target->GetObject().Position();
    const engine::Vec3 offset = _targetPosition - _bot.GetObject().Position();
    _targetDirection = engine::Normalized(offset);
    _targetDistance = glm::length(offset);
}

BotCharacterMove& TargetingState::Move() const {
    return _bot.BotMove();
}

bool PursuingState::KeepTarget() {
    if (!CanBeAttacked(_target)) {
        // Ends the walk towards somebody who may no longer be attacked before another target is
        // chosen.
        if (_target)
            Move().StopMovement();
        if (!FindTarget())
            return false;
    }
    Measure();
    return true;
}

bool PursuingState::PathIsDue(bool busy) {
    constexpr float PathCalculationDelay = 1.5f;
    // Time spent busy still counts: after a side step of 2 seconds a path is due on the first free
    // frame. The clock starts at zero, so the first path comes after 1.5 seconds of pursuit.
    const bool due = !busy && _sincePathRequest >= PathCalculationDelay;
    _sincePathRequest = due ? 0 : _sincePathRequest + _bot.Time().DeltaTime();
    return due;
}

bool PursuingState::RequestPath(engine::Vec3 destination) {
    return _calculatedPath = Move().TryMoveTo(destination);
}

void PursuingState::Approach(float standOff) {
    // Measured back from the target along the line to it: at a distance of 20 with a stand-off of
    // 9, the point lies 11 ahead.
    if (RequestPath(_targetPosition - _targetDirection * standOff))
        return;
    // That point may lie in a wall. Two who steered straight at each other would then stand on either side for good.
    if (const auto beside = _bot.GetEngine().Get<engine::Navigation>().NearestPoint(_targetPosition))
        RequestPath(*beside);
}

void PursuingState::SteerStraightWithoutPath() {
    // Times the frame time: 3 m/s at 60 frames a second.
    constexpr float SteeringRate = 180;
    if (!_calculatedPath)
        Move().MoveInDirection(_targetDirection * _bot.Time().DeltaTime() * SteeringRate);
}

} // namespace Code::Logic
