#pragma once

#include "actors/bots/fighters/TargetingStates.h"
#include "engine/core/Event.h"

#include <optional>

namespace Code::Logic {

class BotGunman;

/// Walks into range of the nearest target, and steps aside, nearer each time, until the line of fire is clear.
class GunmanReachTargetState final : public PursuingState {
public:
    explicit GunmanReachTargetState(BotGunman& gunman);

    void Enter() override;
    void Update() override;
    void Exit() override;

private:
    struct SideStep {
        engine::Vec3 destination;
        float seconds = 0;
    };

    void TakeAim();
    void StepAside();

    BotGunman& _gunman;
    std::optional<SideStep> _sideStep;
    /// How far inside his range the last side step went.
    float _newPointMinusDistance = 0;
};

/// Fires for as long as the target is in range and in view. Every shot hits it.
class GunmanShootingState final : public TargetingState {
public:
    explicit GunmanShootingState(BotGunman& gunman);

    void Enter() override;
    void Update() override;
    void Exit() override;

private:
    /// Answers the degrees between where he faces and the target.
    float AimUpOrDown();

    BotGunman& _gunman;
    engine::Subscription _onShoot;
};

} // namespace Code::Logic
