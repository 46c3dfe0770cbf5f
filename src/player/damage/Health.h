#pragma once

#include "engine/scene/Component.h"

namespace Code::Logic {

/// Hit points of one unit. Attackers go through its `Damagable`, never here.
class Health final : public engine::Component {
public:
    engine::Event<> OnHealthChange;

    float CurrentHealth() const { return _currentHealth; }
    float MaxHealth() const { return _maxHealth; }
    bool HasHealthPoints() const { return _currentHealth > 0; }
    void Reduce(float amount);
    void Restore();
    void Initialize() { Restore(); }

    void Describe(engine::Fields& fields) override;

private:
    void Start() override { Restore(); }

    float _maxHealth = 100;
    float _currentHealth = _maxHealth;
};

} // namespace Code::Logic
