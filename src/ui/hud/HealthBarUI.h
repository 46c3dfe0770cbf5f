#pragma once

#include "engine/scene/Object.h"
#include "world/maps/MapCleanupService.h"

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
    void Show() override { GetObject().SetActive(true); }
    void Cleanup() override { DestroyObject(); }
    bool Shown() const { return GetObject().ActiveSelf(); }

    void Describe(engine::Fields& fields) override;

private:
    void UpdateBar();

    /// Its horizontal scale is the share of health that is left.
    engine::Ref<engine::Object> _bar;
    engine::Ref<Logic::Health> _health;
    engine::Subscriptions _rides;
};

} // namespace Code::UI
