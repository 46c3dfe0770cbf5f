#pragma once

#include "actors/bots/states/SharedBotStates.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

#include <optional>

namespace Code::Logic {

class ITargetPointService;
class IWalkingStreetsService;
class WalkingPoint;

/// Wanders from one random point to the next.
class WalkingRandomlyState final : public BotState {
public:
    WalkingRandomlyState(BotCharacterBase& bot, ITargetPointService& targetPointService);

    void Enter() override;
    void Update() override;
    void Exit() override;

private:
    void PickNewPoint();

    engine::Ref<ITargetPointService> _targetPointService;
    engine::Vec3 _currentTargetPosition;
    float _sinceArrivalCheck = 0;
    /// Runs while the point is off the ground or out of reach.
    std::optional<float> _sinceBadPoint;
};

/// Follows the pavements, without turning back where there is another way. On a map without any it stands.
class WalkingStreetsState final : public BotState {
public:
    WalkingStreetsState(BotCharacterBase& bot, IWalkingStreetsService& walkingStreetsService)
        : BotState(bot), _streets(walkingStreetsService) {}

    /// From now on the walker takes its route up where it left it.
    void SaveCurrentPoint() { _saveCurrentPoint = true; }

    void Enter() override;
    void Update() override;
    void Exit() override;

private:
    void HeadFor(WalkingPoint& point, WalkingPoint& comingFrom);

    IWalkingStreetsService& _streets;
    /// The point it is heading for, and the one after that.
    engine::Ref<WalkingPoint> _currentPoint;
    engine::Ref<WalkingPoint> _nextPoint;
    bool _saveCurrentPoint = false;
};

} // namespace Code::Logic
