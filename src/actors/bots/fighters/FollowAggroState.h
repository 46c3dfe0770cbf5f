#pragma once

#include "actors/bots/fighters/TargetingStates.h"

namespace Code::Logic {

class BotEnemyFollower;

/// Runs at the nearest target, and strikes once it stands before it.
class FollowAggroState final : public PursuingState {
public:
    explicit FollowAggroState(BotEnemyFollower& follower);

    void Enter() override;
    void Update() override;
    void Exit() override;

private:
    void Strike();

    BotEnemyFollower& _follower;
};

} // namespace Code::Logic
