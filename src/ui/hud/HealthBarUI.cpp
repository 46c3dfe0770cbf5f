/*
 * Follows a Health by scaling the bar at each change, and hides itself while the player rides a
 * car or helicopter. Fades work on the canvas group, the health on the bar object, so neither
 * stops the other's tween.
 */
#include "ui/hud/HealthBarUI.h"

#include "actors/interactions/Rides.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Tweening.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Slider.h"
#include "player/damage/Health.h"

namespace Code::UI {

void HealthBarUI::Initialize(Logic::Health& health) {
    using enum Logic::AutoInteractableType;
    _rides = Logic::WatchRides({Car, Helicopter}, [this](bool riding) { riding ? Hide() : Show(); });
    _health = health;
    Keep(health.OnHealthChange.Subscribe([this] { UpdateBar(); }));
    UpdateBar();
}

void HealthBarUI::Show() {
    // A fade out still running would go on lowering the alpha and then hide the bar again.
    engine::tween::Kill(*_canvasGroup);
    _canvasGroup->SetAlpha(1);
    GetObject().SetActive(true);
}

void HealthBarUI::FadeIn() {
    constexpr float Seconds = 0.2f;
    Show();
    // This has to follow Show, which sets the alpha to 1.
    _canvasGroup->SetAlpha(0);
    engine::tween::Fade(*_canvasGroup, 1, Seconds).SetEase(engine::Ease::Linear);
}

void HealthBarUI::FadeOut(float seconds) {
    engine::tween::Kill(*_canvasGroup);
    engine::tween::Fade(*_canvasGroup, 0, seconds).SetEase(engine::Ease::Linear).OnComplete(*this, [this] { Hide(); });
}

void HealthBarUI::UpdateSlider() {
    if (_slider)
        _slider->SetValue(HealthRatio());
}

void HealthBarUI::Describe(engine::Fields& fields) {
    fields.Required("_bar", _bar);
    fields.OrOwn("_canvasGroup", _canvasGroup);
    fields("_slider", _slider);
}

float HealthBarUI::HealthRatio() const {
    // Health below zero gives an empty bar, and health above the maximum a full one.
    return engine::Clamp01(_health->CurrentHealth() / _health->MaxHealth());
}

void HealthBarUI::UpdateBar() {
    constexpr float Seconds = 0.1f;
    // After quick hits the new tween starts from wherever the bar stands. The slider is not
    // touched here and moves only through UpdateSlider.
    engine::tween::Kill(*_bar);
    engine::tween::Scale(*_bar, {HealthRatio(), 1, 1}, Seconds).SetEase(engine::Ease::Linear);
}

} // namespace Code::UI
