#pragma once

#include "player/kit/hud/Crosshair.h"
#include "player/kit/utils/EventHandler.h"
#include "player/kit/utils/GWKAudio.h"

namespace Gunwright {

class PlayerCharacter;

/// Health, a weapon or ammunition lying in the world.
class Pickup final : public engine::Component, public ISpawnListener {
public:
    enum class EType { Health, Melee, Firearms, Ammo, Thrown };

    EType PickupType = EType::Health;
    int Amount = 0;
    std::string AmmoType;
    /// The name of the weapon's object.
    std::string WeaponType;
    GWKEvent Pickuped;

    bool CheckDistance(const PlayerCharacter& player) const;
    /// What collecting would do for him; `Cancel` for nothing.
    Crosshair::EPointMode Hint(const PlayerCharacter& player) const;
    /// It stays where it is when he has no use for it.
    void Collect(PlayerCharacter& player);

    /// As a drop, it is there by chance only.
    void OnSpawn() override;
    void OnRespawn() override { Amount = _nativeAmount; }

    void Describe(engine::Fields& fields) override;

private:
    void Awake() override { _nativeAmount = Amount; }

    bool GiveTo(PlayerCharacter& player) const;

    /// In percent.
    int _dropChance = 75;
    float _pickupDistance = 1.5f;
    Clip _pickupSound;
    int _nativeAmount = 0;
};

} // namespace Gunwright
