/*
 * Shows the player's health, ammunition and pain effects. On waking, HudElements finds the player,
 * gives it a pointer to itself and asks for a first health update; later changes come in through
 * the parts it exposes. ShowPainScreen starts a routine that fades the pain images over several
 * frames while turning a pointer towards the source of the damage.
 */
#include "player/kit/hud/HudElements.h"

#include "engine/render/Sprite.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Image.h"
#include "engine/ui/Rect.h"
#include "engine/ui/Text.h"
#include "player/character/PlayerCharacter.h"
#include "player/kit/input/GameSettings.h"

namespace Gunwright {

void HealthBar::UpdateBar(int current, int max) {
    // The width is scaled from the stored full size, not from the panel's present one, so repeated
    // updates do not add up. With a full width of 200, 30 of 120 health gives 50.
    healthPanel->SetSizeDelta({max > 0 ? sizeDelta.x * current / max : 0, sizeDelta.y});
    healthText->SetText(std::to_string(current));
}

void HealthBar::Describe(engine::Fields& fields) {
    fields.Required("healthPanel", healthPanel);
    fields.Required("healthText", healthText);
    fields.Required("painScreen", painScreen);
    fields.Required("painPointer", painPointer);
    fields("pointerDistance", pointerDistance);
    fields("painClearDelay", painClearDelay);
    fields("painColor", painColor);
}

void WeaponInformer::UpdateCurrentAmmoInfo(int count) {
    _currentAmmoText->SetText(std::to_string(count));
}

void WeaponInformer::UpdateAllAmmoInfo(int count) {
    _allAmmoText->SetText(std::to_string(count));
}

void WeaponInformer::UpdateAmmoIcon(engine::Asset<engine::Sprite> icon) {
    _ammoIcon->SetSprite(std::move(icon));
}

void WeaponInformer::UpdateShootingModeIcon(EFiringMode mode) {
    // The mode is used as an index, so the sprites must stay in the order of EFiringMode; a value
    // outside the array throws.
    _shootingModeIcon->SetSprite(_modeSprites.at(static_cast<std::size_t>(mode)));
}

void WeaponInformer::SetActive(bool active) {
    for (const engine::Graphic* part :
         std::array<engine::Graphic*, 4>{_allAmmoText, _currentAmmoText, _ammoIcon, _shootingModeIcon})
        part->GetObject().SetActive(active);
}

void WeaponInformer::Describe(engine::Fields& fields) {
    constexpr std::array SpriteNames{"SMAutomatic", "SMSingle", "SMDouble", "SMTriple"};
    for (std::size_t index = 0; index < _modeSprites.size(); ++index)
        fields.Required(SpriteNames[index], _modeSprites[index]);
    fields.Required("allAmmoText", _allAmmoText);
    fields.Required("currentAmmoText", _currentAmmoText);
    fields.Required("ammoIcon", _ammoIcon);
    fields.Required("shootingModeIcon", _shootingModeIcon);
}

void HudElements::ShowPainScreen() {
    if (!_player || !_player->IsAlive())
        return;
    // Only one fade may run at a time, or two routines would write different alphas to the same
    // images.
    _clearingPain.Stop();
    const engine::Color clear{0, 0, 0, 0};
    _healthBar.painScreen->SetColor(clear);
    _healthBar.painPointer->SetColor(clear);
    _clearingPain = StartRoutine(ClearPainScreen());
}

void HudElements::Describe(engine::Fields& fields) {
    fields.Required("m_HealthBar", _healthBar);
    fields.Required("m_Crosshair", _crosshair);
    fields.Required("m_WeaponInformer", _weaponInformer);
    fields.Required("elements", _elements);
}

void HudElements::Awake() {
    // Must be read before the player gets the HUD, because UpdateBar scales from this size and
    // overwrites the panel's own.
    _healthBar.sizeDelta = _healthBar.healthPanel->SizeDelta();
    // The ammunition display stays hidden until something calls SetActive with true.
    _weaponInformer.SetActive(false);
    _player = GetEngine().GetScene().FindFirst<PlayerCharacter>();
    // Without a player, the later calls to ShowPainScreen and PointAtDamage return early.
    if (!_player)
        return;
    _player->SetHud(this);
    _player->UpdateHealthBar();
}

void HudElements::Update() {
    // The setting is read every frame, so a change shows without any notice being sent.
    _elements->SetActive(GameSettings::Of(GetEngine()).ShowHud);
}

engine::Routine HudElements::ClearPainScreen() {
    const engine::Color pain = _healthBar.painColor;
    for (float left = _healthBar.painClearDelay; left > 0; left -= Time().DeltaTime()) {
        // Falls from 1 towards 0. The screen starts at the pain colour's own alpha and the pointer
        // at full opacity: with an alpha of 0.4 and a quarter of the time left, they stand at 0.1
        // and 0.25.
        const float share = left / _healthBar.painClearDelay;
        _healthBar.painScreen->SetColor(pain.WithAlpha(pain.a * share));
        _healthBar.painPointer->SetColor(pain.WithAlpha(share));
        // Repeated each frame, since the direction changes as the player turns or moves during the
        // fade.
        PointAtDamage();
        co_await engine::NextFrame();
    }
    // The last pass of the loop still leaves some alpha, so both images are cleared here. A delay
    // of zero skips the loop and comes straight to this.
    _healthBar.painScreen->SetColor(pain.WithAlpha(0));
    _healthBar.painPointer->SetColor(pain.WithAlpha(0));
}

// Up on the screen is straight ahead.
void HudElements::PointAtDamage() {
    if (!_player)
        return;
    // In the player's own space x is to the right and z ahead. A source directly to the right
    // gives atan2(1, 0), or 90 degrees; the negated turn of -90 about z swings up to the right,
    // and the pointer sits pointerDistance that way from its anchor.
    const engine::Vec3 source = _player->GetObject().InverseTransformPoint(_healthBar.damageTargetPosition);
    const engine::Quat turn = engine::Euler(0, 0, -glm::degrees(std::atan2(source.x, source.z)));
    engine::Object& pointer = _healthBar.painPointer->GetObject();
    pointer.SetLocalRotation(turn);
    pointer.Require<engine::Rect>().SetAnchoredPosition(engine::Vec2(turn * engine::axis::Up) *
                                                        _healthBar.pointerDistance);
}

} // namespace Gunwright
