#pragma once

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "frame/states/State.h"

namespace Code::Logic {

class AggroBot;
class BotCharacterMove;
class Damagable;

/// A state in which a fighter has somebody in its sights. A target that has been destroyed is no target.
class TargetingState : public Infrastructure::IState {
protected:
    explicit TargetingState(AggroBot& bot) : _bot(bot) {}

    /// With nobody left, the bot has moved on to another state by the time this answers false.
    bool FindTarget();
    /// Brings the target's position, distance and direction up to date.
    void Measure();
    BotCharacterMove& Move() const;

    AggroBot& _bot;
    engine::Ref<Damagable> _target;
    engine::Vec3 _targetPosition;
    /// Of length 1.
    engine::Vec3 _targetDirection;
    float _targetDistance = 0;
};

/// A state in which it goes after them, by a path that is renewed now and then, or straight when there is none.
class PursuingState : public TargetingState {
protected:
    using TargetingState::TargetingState;

    /// Replaces a target that may no longer be attacked, and measures. False as for `FindTarget`.
    bool KeepTarget();
    /// Once a frame. While it is `busy` the time counts, but no path falls due.
    bool PathIsDue(bool busy = false);
    bool RequestPath(engine::Vec3 destination);
    /// Asks for a path to a point so far short of the target.
    void Approach(float standOff);
    void SteerStraightWithoutPath();

private:
    float _sincePathRequest = 0;
    bool _calculatedPath = false;
};

} // namespace Code::Logic
