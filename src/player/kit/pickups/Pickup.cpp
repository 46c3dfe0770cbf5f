/*
 * Gives a player health, a weapon or ammunition, then takes the object out of the world. One
 * decision, made in `Hint`, serves both announcing and giving, because `GiveTo` switches on its
 * result. `Collect` refreshes the HUD, sounds, raises the event and starts the respawn only if
 * something was really given.
 */
#include "player/kit/pickups/Pickup.h"

#include "engine/scene/Fields.h"
#include "player/character/PlayerCharacter.h"
#include "player/kit/pickups/Respawner.h"
#include "player/kit/weapons/AmmoBackpack.h"
#include "player/kit/weapons/WeaponsManager.h"

namespace Gunwright {

using Icon = Crosshair::EPointMode;

bool Pickup::CheckDistance(const PlayerCharacter& player) const {
    return glm::distance(player.GetObject().Position(), GetObject().Position()) <= _pickupDistance;
}

Icon Pickup::Hint(const PlayerCharacter& player) const {
    if (PickupType == EType::Health)
        return player.IsFull() ? Icon::Cancel : Icon::Health;
    const WeaponsManager* weapons = player.GetWeaponsManager();
    // A weapon that he already has falls through to its ammunition: a second firearm can still
    // give `Ammo`, a second melee weapon only `Cancel`.
    if (PickupType != EType::Ammo && weapons && !weapons->WeaponIsAvailable(WeaponType))
        return weapons->Crowded() && weapons->WeaponTypeIsStandart(WeaponType) ? Icon::Swap : Icon::Hand;
    const AmmoBackpack* backpack = player.GetAmmoBackpack();
    return PickupType != EType::Melee && backpack && backpack->HasRoomFor(AmmoType) ? Icon::Ammo : Icon::Cancel;
}

void Pickup::Collect(PlayerCharacter& player) {
    if (GetObject().IsDoomed() || !GiveTo(player))
        return;
    player.UpdateHealthBar();
    if (WeaponsManager* weapons = player.GetWeaponsManager())
        weapons->UpdateHud();
    if (_pickupSound)
        GWKAudio::PlayClipAtPoint(GetEngine(), _pickupSound, GetObject().Position());
    Pickuped.Raise();
    // Comes last, since an object without a respawner is destroyed here.
    Respawner::StartRespawn(GetObject(), 0);
}

void Pickup::OnSpawn() {
    constexpr int Certain = 100;
    // The draw runs from 1 to 100. With a chance of 75, it stays on 1 to 75 and goes on 76 to 100.
    if (Random().Range(1, Certain + 1) > _dropChance)
        GetObject().Destroy();
}

void Pickup::Describe(engine::Fields& fields) {
    fields("dropChance", _dropChance);
    fields("pickupType", PickupType);
    fields("pickupDistance", _pickupDistance);
    fields("pickupSound", _pickupSound);
    fields("amount", Amount);
    fields("ammoType", AmmoType);
    fields("weaponType", WeaponType);
}

bool Pickup::GiveTo(PlayerCharacter& player) const {
    switch (Hint(player)) {
    case Icon::Health: return player.IncrementHealth(Amount);
    case Icon::Hand:
    // `Hint` answers with these icons only after finding the weapons manager or the backpack, so
    // neither pointer is checked again.
    case Icon::Swap: return player.GetWeaponsManager()->PickupWeapon(WeaponType, PickupType != EType::Melee, Amount);
    case Icon::Ammo:
        player.GetAmmoBackpack()->SetCurrentAmmo(AmmoType, player.GetAmmoBackpack()->GetCurrentAmmo(AmmoType) + Amount);
        return true;
    default: return false;
    }
}

} // namespace Gunwright
