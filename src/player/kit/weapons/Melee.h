#pragma once

#include "player/kit/weapons/WeaponBase.h"

namespace Gunwright {

/// A weapon that strikes what is just in front of it.
class Melee final : public WeaponBase {
public:
    void Describe(engine::Fields& fields) override;

private:
    void FinalStageShooting() override;

    void Strike();

    float _damage = 0;
    float _hitForce = 0;
    float _swayRange = 0;
    float _swayRadius = 0;
    engine::Template _hitEffect;
};

} // namespace Gunwright
