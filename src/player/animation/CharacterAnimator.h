#pragma once

#include "player/weapons/WeaponType.h"

namespace Code::Logic {

/// What a weapon asks of the body that holds it.
class ICharacterAnimator {
public:
    virtual ~ICharacterAnimator() = default;

    /// `None` for empty hands.
    virtual void AnimateWeaponIdle(WeaponType weaponType) = 0;
    virtual void AnimateShooting(WeaponType weaponType) = 0;
};

} // namespace Code::Logic
