#pragma once

#include "engine/scene/Component.h"
#include "player/animation/CharacterAnimator.h"

namespace engine {
class Animator;
class NavAgent;
} // namespace engine

namespace Code::Logic {

class AnimatorEvents;
class NpcBotCharacter;

/// What a bot's behaviour asks of its body. A body without such a motion does nothing.
class IBaseAnimator {
public:
    virtual ~IBaseAnimator() = default;

    virtual AnimatorEvents& GetAnimatorEvents() const = 0;
    /// Freezes the pose.
    virtual void DisableAnimation() = 0;
    virtual void PlayAttack() {}
    virtual void PlayDeath() {}
    virtual void PlayIdle() = 0;
    virtual void PlayMove() {}
};

/// Sets the parameters of a bot's animator, and keeps its gait in step with its agent.
class BaseBotAnimator : public engine::Component, public IBaseAnimator, public ICharacterAnimator {
public:
    AnimatorEvents& GetAnimatorEvents() const final { return *_animatorEvents; }
    void DisableAnimation() final;
    void PlayIdle() override;
    void AnimateWeaponIdle(WeaponType weaponType) final { ShowUpperBodyLayer(weaponType != WeaponType::None); }
    void AnimateShooting(WeaponType weaponType) final;

    /// "_animator" and "_animatorEvents" default to the components on the object itself.
    void Describe(engine::Fields& fields) override;

protected:
    void ShowUpperBodyLayer(bool shown);

    engine::Ref<engine::Animator> _animator;
    engine::Ref<engine::NavAgent> _agent;

private:
    void Update() final;
    /// Answers "NormalizedSpeed" for that speed in metres a second, which is 0 for a bot that stands.
    virtual float UpdateMovingAnimation(float speed) = 0;

    engine::Ref<AnimatorEvents> _animatorEvents;
};

/// The motions of somebody who fights.
class FighterAnimator : public BaseBotAnimator {
public:
    void PlayAttack() final;
    void PlayDeath() final;
    void PlayMove() final;

private:
    float UpdateMovingAnimation(float speed) final;
};

/// A melee bot's motions.
class EnemyFollowerAnimator final : public FighterAnimator {};

/// A gunman's motions.
class EnemyGunmanAnimator final : public FighterAnimator {};

/// A pedestrian's motions.
class NpcBotAnimator final : public BaseBotAnimator {
public:
    void PlayIdle() override;
    /// Cuts a wave short.
    void PlayMoveTrigger();
    void PlayWave();

    void Describe(engine::Fields& fields) override;

private:
    void OnEnable() override;
    float UpdateMovingAnimation(float speed) override;

    engine::Ref<NpcBotCharacter> _botCharacter;
};

} // namespace Code::Logic
