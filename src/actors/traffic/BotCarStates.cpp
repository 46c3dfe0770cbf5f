/*
 * Moves a bot car from road point to road point, and switches its body over when it is loose, hung
 * up or blown up. The moving state holds the point behind, the one ahead and the one after that,
 * which is picked early because the target beside the second depends on the turn that follows.
 * Each arrival shifts the points along by one and plans again. The other states disable the mover
 * before they touch the body.
 */
#include "actors/traffic/BotCarStates.h"

#include "actors/routes/RouteServices.h"
#include "actors/traffic/BotCar.h"
#include "actors/traffic/BotCarMove.h"
#include "actors/vehicles/damage/WreckExplosion.h"

namespace Code::Logic {

using engine::Vec3;

Vec3 LaneTarget(Vec3 current, Vec3 next, Vec3 nextAfter) {
    constexpr float StraightOnWithin = 1.5f, BeyondLeftTurn = 2, ShortOfRightTurn = 6;
    const Vec3 ahead = engine::Normalized(next - current);
    const Vec3 left = glm::cross(ahead, engine::axis::Up);
    const float turn = glm::dot(nextAfter - next, left);
    // From (0, 0, 0) to (0, 0, 50) and then on to (30, 0, 50), `turn` is -30, so the car heads for
    // (3.5, 0, 44).
    const float along = turn > StraightOnWithin ? BeyondLeftTurn : turn < -StraightOnWithin ? -ShortOfRightTurn : 0;
    return next + ahead * along - left * LaneOffset;
}

CarMovingState::CarMovingState(BotCar& car, ICarRoadService& carRoadService, RoadPoint& start)
    : BotCarState(car), _carRoadService(carRoadService), _currentPoint(start),
      _nextPoint(carRoadService.GetNextPointFrom(start)) {}

void CarMovingState::Enter() {
    FindAWay();
}

void CarMovingState::Update() {
    constexpr float SquaredArrivalDistance = 0.3f;
    if (_waiting > 0) {
        if ((_waiting -= _car.Time().DeltaTime()) <= 0)
            FindAWay();
        return;
    }
    // A rebuilt mesh may have shut the road since the car set off.
    if (RoadIsShut()) {
        FindAWay();
        return;
    }
    // Both sides are squared, so the car arrives within about 0.55 of the target.
    if (engine::SquaredLength(_car.GetObject().Position() - _targetPosition) > SquaredArrivalDistance)
        return;
    _currentPoint = std::exchange(_nextPoint, _nextAfterPoint);
    FindAWay();
}

void CarMovingState::FindAWay() {
    constexpr float WaitBeforeLookingAgain = 1;
    DriveOn();
    if (!RoadIsShut()) {
        _turnedBack = false;
        return;
    }
    // Back to the point it came from, once: there it may find another way, or wait for this one.
    if (!_turnedBack) {
        std::swap(_currentPoint, _nextPoint);
        DriveOn();
        if (!RoadIsShut()) {
            _turnedBack = true;
            return;
        }
    }
    // If the car had already turned back, the points stay as they are and the next look tries the
    // same road alone. If the swap has just failed, `_turnedBack` is still false, so the next look
    // tries the way back first and then the other way again.
    _car.BotMove().StopMovement();
    _waiting = WaitBeforeLookingAgain;
}

void CarMovingState::DriveOn() {
    _nextAfterPoint = _carRoadService.GetNextRandomPoint(*_nextPoint, *_currentPoint);
    _targetPosition = LaneTarget(_currentPoint->Position(), _nextPoint->Position(), _nextAfterPoint->Position());
    _car.BotMove().MoveTo(_targetPosition);
}

bool CarMovingState::RoadIsShut() const {
    return _car.BotMove().Agent().CurrentPathStatus() != engine::PathStatus::Complete;
}

void BotCarIdlePhysicsState::Enter() {
    _car.BotMove().Disable();
    _car.SetLoose(true);
}

void BotCarIdlePhysicsState::Exit() {
    _car.SetLoose(false);
}

void BotCarIdleKinematicState::Enter() {
    _car.BotMove().Disable();
    _car.SetLoose(false);
    _colliders.Suspend(_car.GetObject());
}

void BotCarDeadState::Enter() {
    _car.BotMove().Disable();
    ExplodeWreck(_car.Body(), WreckThrow::Double);
}

CarBotStateMachine::CarBotStateMachine(BotCar& car, ICarRoadService& carRoadService, RoadPoint& start) {
    Add<CarMovingState>(car, carRoadService, start);
    Add<BotCarIdlePhysicsState>(car);
    Add<BotCarIdleKinematicState>(car);
    Add<BotCarDeadState>(car);
}

} // namespace Code::Logic
