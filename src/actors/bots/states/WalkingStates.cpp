/*
 * Walks bots about, either between random points or along a network of street points. Both states
 * switch the mover on when entered and off when left, and notice an arrival by comparing
 * positions. The random walk replaces a point that turns out badly after a pause, while the street
 * walk always holds one point ahead of the current one.
 */
#include "actors/bots/states/WalkingStates.h"

#include "actors/bots/BotCharacterBase.h"
#include "actors/bots/body/BotCharacterMove.h"
#include "actors/bots/body/GroundProbe.h"
#include "actors/routes/RandomTargetService.h"
#include "actors/routes/RouteServices.h"

namespace Code::Logic {

namespace {

bool HasReached(const BotCharacterBase& bot, engine::Vec3 point) {
    // Compared with the squared length, so arrival means within about 0.32. Height counts too.
    constexpr float SquaredArrivalDistance = 0.1f;
    return engine::SquaredLength(bot.GetObject().Position() - point) <= SquaredArrivalDistance;
}

} // namespace

WalkingRandomlyState::WalkingRandomlyState(BotCharacterBase& bot, ITargetPointService& targetPointService)
    : BotState(bot), _targetPointService(targetPointService) {}

void WalkingRandomlyState::Enter() {
    _bot.BotMove().Enable();
    PickNewPoint();
}

void WalkingRandomlyState::Update() {
    constexpr float CheckReachedPointDelay = 0.3f, GetNewPointDelay = 1;
    _sinceArrivalCheck += DeltaTime();
    if (_sinceArrivalCheck >= CheckReachedPointDelay) {
        _sinceArrivalCheck = 0;
        if (HasReached(_bot, _currentTargetPosition))
            PickNewPoint();
    }
    // The clock exists only while the point is bad. Waiting a second between tries avoids a search
    // and a path request on each frame.
    if (_sinceBadPoint && (*_sinceBadPoint += DeltaTime()) >= GetNewPointDelay)
        PickNewPoint();
}

void WalkingRandomlyState::Exit() {
    _bot.BotMove().Disable();
}

void WalkingRandomlyState::PickNewPoint() {
    constexpr float SkyHeight = 100, GroundReach = 150;
    _currentTargetPosition = _targetPointService->GetTargetPointForCharacter(_bot.GetObject());
    // The ray starts at a height of 100 and reaches down to -50.
    const auto ground = SurfaceBelow(_bot.GetEngine(), engine::WithY(_currentTargetPosition, SkyHeight), GroundReach);
    if (ground)
        _currentTargetPosition.y = ground->point.y;
    const bool underWay = _bot.BotMove().TryMoveTo(_currentTargetPosition);
    _sinceBadPoint = ground && underWay ? std::nullopt : std::optional(0.0f);
}

void WalkingStreetsState::Enter() {
    _bot.BotMove().Enable();
    // Both points survive an exit only after `SaveCurrentPoint`. The walk then resumes without
    // drawing a new next point.
    if (_currentPoint && _nextPoint)
        _bot.BotMove().MoveTo(_currentPoint->Position());
    else if (WalkingPoint* first = _streets.GetRandomFromClosestPoints(_bot.GetObject().Position()))
        HeadFor(*first, *first);
}

void WalkingStreetsState::Update() {
    if (_currentPoint && HasReached(_bot, _currentPoint->Position()))
        HeadFor(*_nextPoint, *_currentPoint);
}

void WalkingStreetsState::Exit() {
    if (!_saveCurrentPoint)
        _currentPoint = _nextPoint = nullptr;
    _bot.BotMove().Disable();
}

void WalkingStreetsState::HeadFor(WalkingPoint& point, WalkingPoint& comingFrom) {
    _currentPoint = point;
    _nextPoint = _streets.GetNextRandomPoint(point, comingFrom);
    _bot.BotMove().MoveTo(point.Position());
}

} // namespace Code::Logic
