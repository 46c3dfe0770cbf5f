#pragma once

#include "engine/core/Math.h"
#include "frame/states/StateMachine.h"
#include "world/objects/SuspendedColliders.h"

namespace Code::Logic {

class BotCar;
class ICarRoadService;
class RoadPoint;

/// How far to the right of a road's centre line cars drive.
inline constexpr float LaneOffset = 3.5f;

/// Where a car going from `current` to `next` heads for: the right-hand lane beside `next`, a little beyond it if the
/// road then turns left, and well short of it if it turns right.
engine::Vec3 LaneTarget(engine::Vec3 current, engine::Vec3 next, engine::Vec3 nextAfter);

/// A state of one bot car, which owns it.
class BotCarState : public Infrastructure::IState {
public:
    explicit BotCarState(BotCar& car) : _car(car) {}

protected:
    BotCar& _car;
};

/// Follows the roads, taking a random way at each junction. It never brakes, and no state leads back to it. Where
/// something stands across its road it turns back, and where its way back is shut too it waits.
class CarMovingState final : public BotCarState {
public:
    CarMovingState(BotCar& car, ICarRoadService& carRoadService, RoadPoint& start);

    void Enter() override;
    void Update() override;

private:
    void FindAWay();
    void DriveOn();
    bool RoadIsShut() const;

    ICarRoadService& _carRoadService;
    engine::Ref<RoadPoint> _currentPoint;
    engine::Ref<RoadPoint> _nextPoint;
    engine::Ref<RoadPoint> _nextAfterPoint;
    engine::Vec3 _targetPosition;
    /// Seconds of game time before a car that found no way looks again.
    float _waiting = 0;
    bool _turnedBack = false;
};

/// A plain loose body.
class BotCarIdlePhysicsState final : public BotCarState {
public:
    using BotCarState::BotCarState;

    void Enter() override;
    void Exit() override;
};

/// Hangs on the crane's hook, and collides with nothing.
class BotCarIdleKinematicState final : public BotCarState {
public:
    using BotCarState::BotCarState;

    void Enter() override;
    void Exit() override { _colliders.Restore(); }

private:
    SuspendedColliders _colliders;
};

/// Blown up.
class BotCarDeadState final : public BotCarState {
public:
    using BotCarState::BotCarState;

    void Enter() override;
};

/// The states of a bot car.
class CarBotStateMachine final : public Infrastructure::StateMachine {
public:
    CarBotStateMachine(BotCar& car, ICarRoadService& carRoadService, RoadPoint& start);
};

} // namespace Code::Logic
