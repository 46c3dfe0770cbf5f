#pragma once

#include "actors/bots/fighters/AggroBot.h"

namespace Code::Logic {

class ITargetPointService;
class MeleeAttack;

/// An enemy or ally who fights hand to hand. Only the monsters that a map starts with wander when there is no fight.
class BotEnemyFollower final : public AggroBot {
public:
    void Initialize(AggroUnitType aggroUnitType, IDamagableTargetsService& damagableTargetsService,
                    ITargetPointService& targetPointService, Infrastructure::IGameFactory& gameFactory,
                    bool canRandomlyWalking);

    MeleeAttack& GetMeleeAttack() const { return *_meleeAttack; }
    /// How far short of its target it stops.
    float TargetStandingOffset() const { return _targetStandingOffset; }
    bool CanRandomlyWalk() const { return _canRandomlyWalking; }

    void EnterFollowState() { StartPursuit(); }
    void EnterIdleState() override;
    void StartWalkingRandomly();
    void OnNoTarget() override;
    /// Kills it, however strong it is.
    void OnPushed(engine::Vec3 direction, int pushingPower) override;

    void Describe(engine::Fields& fields) override;

private:
    bool AnswersShot() const override;
    void EnterPursuitState() override;
    void FallDead(engine::Vec3 attackDirection) override;

    engine::Ref<MeleeAttack> _meleeAttack;
    float _targetStandingOffset = 1;
    float _defaultSpeed = 3;
    bool _canRandomlyWalking = false;
};

} // namespace Code::Logic
