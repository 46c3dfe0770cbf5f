#pragma once

#include "actors/bots/AggroUnit.h"
#include "actors/bots/BotCharacterBase.h"

#include <optional>

namespace Code::Logic {

class IDamagableTargetsService;

/// What melee bots and gunmen have in common: they wait for the player's first shot, are carried upright, and carry
/// on once they have landed.
class AggroBot : public BotCharacterBase, public IAggroUnit {
public:
    AggroUnitType GetAggroUnitType() const final { return _aggroUnitType; }
    /// The damage of one blow or shot.
    float Attack() const { return _attack; }
    float FollowRadius() const { return _followRadius; }
    /// Null when nobody is left to fight.
    Damagable* FindClosestTarget() const;

    virtual void EnterIdleState();
    void EnterRagdollState();
    /// Called by a state that has found nobody to go after.
    virtual void OnNoTarget() { EnterIdleState(); }

    void OnDied(engine::Vec3 attackDirection) final;
    void StartControlledMove(ControlledMoveType controlledMoveType, engine::Object* target,
                             engine::Vec3 initialTargetPosition) final;
    void FinishControlledMove() final;
    void Push(engine::Vec3 direction) final;

    void Describe(engine::Fields& fields) override;

protected:
    /// Brings the bot to life, idle.
    void Enlist(AggroUnitType side, IDamagableTargetsService& targets,
                std::unique_ptr<BaseBotStateMachine> stateMachine, Infrastructure::IGameFactory& gameFactory);
    /// Enters the state in which this kind of bot goes after a target.
    void StartPursuit();

private:
    void OnEnable() final;
    void Update() final;
    void OnPlayerUsedWeapon();
    bool HasLanded() const;
    void FallToTheGround();

    virtual bool AnswersShot() const { return true; }
    virtual void EnterPursuitState() = 0;
    virtual void FallDead(engine::Vec3 attackDirection) = 0;

    float _attack = 20;
    float _followRadius = 2000;
    AggroUnitType _aggroUnitType = AggroUnitType::Enemy;
    IDamagableTargetsService* _damagableTargetsService = nullptr;
    /// It has started a pursuit since it was last idle.
    bool _enteredFollowingState = false;
    bool _fallingAlive = false;
    /// In m/s, while it falls dead.
    std::optional<float> _deadFallSpeed;
};

} // namespace Code::Logic
