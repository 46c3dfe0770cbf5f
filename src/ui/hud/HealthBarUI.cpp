#include "ui/hud/HealthBarUI.h"

#include "actors/interactions/Rides.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Tweening.h"
#include "player/damage/Health.h"

namespace Code::UI {

void HealthBarUI::Initialize(Logic::Health& health) {
    using enum Logic::AutoInteractableType;
    _rides = Logic::WatchRides({Car, Helicopter}, [this](bool riding) { riding ? Hide() : Show(); });
    _health = health;
    Keep(health.OnHealthChange.Subscribe([this] { UpdateBar(); }));
    UpdateBar();
}

void HealthBarUI::Describe(engine::Fields& fields) {
    fields.Required("_bar", _bar);
}

void HealthBarUI::UpdateBar() {
    constexpr float Seconds = 0.1f;
    const float ratio = engine::Clamp01(_health->CurrentHealth() / _health->MaxHealth());
    engine::tween::Kill(*_bar);
    engine::tween::Scale(*_bar, {ratio, 1, 1}, Seconds).SetEase(engine::Ease::Linear);
}

} // namespace Code::UI
