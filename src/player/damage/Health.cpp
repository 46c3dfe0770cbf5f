/*
 * Changes the health and notifies listeners after the new value is set; 30 reduced by 50 gives 0.
 */
#include "player/damage/Health.h"

#include "engine/scene/Fields.h"

namespace Code::Logic {

void Health::Reduce(float amount) {
    _currentHealth = std::max(0.0f, _currentHealth - amount);
    OnHealthChange.Raise();
}

void Health::Restore() {
    _currentHealth = _maxHealth;
    OnHealthChange.Raise();
}

void Health::Describe(engine::Fields& fields) {
    fields("_maxHealth", _maxHealth);
    // The member's initial value came from the default maximum, not the one just read.
    _currentHealth = _maxHealth;
}

} // namespace Code::Logic
