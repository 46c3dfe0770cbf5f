#pragma once

#include "actors/bots/AggroUnit.h"
#include "engine/scene/Component.h"
#include "engine/scene/Layers.h"

namespace Code::Logic {

class IBaseAnimator;

/// A blow that lands at a key frame of its animation, on the first fighter of the other side within reach.
class MeleeAttack final : public engine::Component {
public:
    static constexpr float AttackRecharge = 2.3f;

    void Initialize(IBaseAnimator& animator, float attack, engine::LayerMask targetLayers, AggroUnitType aggroUnitType);

    bool CanAttack() const { return _characterAnimator && !_recharging.IsRunning(); }
    bool AttackAnimationPlaying() const { return _attackAnimationPlaying; }
    void StartAttack();

    void Describe(engine::Fields& fields) override;

private:
    void Hit();
    engine::Routine Recharge();

    engine::Ref<engine::Object> _hitPoint;
    float _hitRadius = 0.6f;
    engine::Ref<IBaseAnimator> _characterAnimator;
    engine::LayerMask _targetLayers;
    float _damage = 0;
    AggroUnitType _aggroUnitType = AggroUnitType::Enemy;
    engine::RoutineHandle _recharging;
    bool _attackAnimationPlaying = false;
};

} // namespace Code::Logic
