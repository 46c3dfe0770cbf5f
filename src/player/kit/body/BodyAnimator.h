#pragma once

#include "engine/scene/Component.h"
#include "player/animation/CharacterAnimator.h"

namespace engine {
class Animator;
}

namespace Gunwright {

class FirstPersonController;

/// Drives the animator beside it from the player's movement, once it is initialised.
class BodyAnimator final : public engine::Component, public Code::Logic::ICharacterAnimator {
public:
    void Initialize();

    void AnimateWeaponIdle(Code::Logic::WeaponType weaponType) override;
    void AnimateShooting(Code::Logic::WeaponType weaponType) override;

    void Describe(engine::Fields& fields) override;

private:
    void LateUpdate() override;

    float RootHeading() const;
    void BlendTurn(float share);
    void BlendSpeedAndAngle(float share);

    engine::Ref<engine::Animator> _animator;
    engine::Ref<FirstPersonController> _controller;
    /// 1 at a walk, 2 at a run, negative backwards.
    float _normalizedSpeed = 0;
    float _radians = 0;
    /// Degrees a frame, while he stands.
    float _turn = 0;
    float _bodyYaw = 0;
};

} // namespace Gunwright
