#pragma once

#include "engine/scene/Object.h"
#include "world/maps/MapCleanupService.h"

namespace engine {
class CanvasGroup;
class Slider;
} // namespace engine

namespace Code::Logic {
class Health;
}

namespace Code::UI {

/// A bar that follows somebody's health. Cleaning it up destroys it.
class IHealthBarUI : public Services::ICleanable {
public:
    virtual void DestroyObject() = 0;
    virtual void Hide() = 0;
    virtual void Initialize(Logic::Health& health) = 0;
    virtual void Show() = 0;
};

/// The player's health bar, of which each map makes its own.
class HealthBarUI final : public engine::Component, public IHealthBarUI {
public:
    void DestroyObject() override { GetObject().Destroy(); }
    void Hide() override { GetObject().SetActive(false); }
    void Initialize(Logic::Health& health) override;
    void Show() override;
    void Cleanup() override { DestroyObject(); }
    bool Shown() const { return GetObject().ActiveSelf(); }

    /// `Show` and `Hide` with a fade.
    void FadeIn();
    void FadeOut(float seconds);
    /// For a bar that has a slider: moves it to the share of health that is left.
    void UpdateSlider();

    void Describe(engine::Fields& fields) override;

private:
    float HealthRatio() const;
    void UpdateBar();

    /// Its horizontal scale is the share of health that is left.
    engine::Ref<engine::Object> _bar;
    engine::Ref<engine::CanvasGroup> _canvasGroup;
    /// Optional.
    engine::Ref<engine::Slider> _slider;
    engine::Ref<Logic::Health> _health;
    engine::Subscriptions _rides;
};

} // namespace Code::UI
