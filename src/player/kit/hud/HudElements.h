#pragma once

#include "player/kit/hud/Crosshair.h"
#include "player/kit/weapons/FiringMode.h"

namespace engine {
class Text;
}

namespace Gunwright {

class PlayerCharacter;

/// The kit's health as a bar and a number, and the looks of being hurt.
struct HealthBar {
    engine::Ref<engine::Rect> healthPanel;
    engine::Ref<engine::Text> healthText;
    engine::Ref<engine::Image> painScreen;
    engine::Ref<engine::Image> painPointer;
    float pointerDistance = 150;
    /// Seconds for which the pain shows.
    float painClearDelay = 1;
    engine::Color painColor;
    /// Where the last damage came from.
    engine::Vec3 damageTargetPosition;
    /// Of the full bar.
    engine::Vec2 sizeDelta;

    void UpdateBar(int current, int max);
    void Describe(engine::Fields& fields);
};

/// The ammunition and firing mode of the firearm in hand.
class WeaponInformer {
public:
    void UpdateCurrentAmmoInfo(int count);
    void UpdateAllAmmoInfo(int count);
    void UpdateAmmoIcon(engine::Asset<engine::Sprite> icon);
    void UpdateShootingModeIcon(EFiringMode mode);
    void SetActive(bool active);

    void Describe(engine::Fields& fields);

private:
    engine::Ref<engine::Text> _allAmmoText;
    engine::Ref<engine::Text> _currentAmmoText;
    engine::Ref<engine::Image> _ammoIcon;
    engine::Ref<engine::Image> _shootingModeIcon;
    /// By `EFiringMode`.
    std::array<engine::Asset<engine::Sprite>, 4> _modeSprites;
};

/// The kit's own HUD. It hands itself to the player of its scene when it wakes.
class HudElements final : public engine::Component {
public:
    HealthBar& GetHealthBar() { return _healthBar; }
    Crosshair& GetCrosshair() { return _crosshair; }
    WeaponInformer& GetWeaponInformer() { return _weaponInformer; }
    void ShowPainScreen();

    void Describe(engine::Fields& fields) override;

private:
    void Awake() override;
    void Update() override;

    engine::Routine ClearPainScreen();
    void PointAtDamage();

    HealthBar _healthBar;
    Crosshair _crosshair;
    WeaponInformer _weaponInformer;
    /// All that the setting `ShowHud` hides.
    engine::Ref<engine::Object> _elements;
    engine::Ref<PlayerCharacter> _player;
    engine::RoutineHandle _clearingPain;
};

} // namespace Gunwright
