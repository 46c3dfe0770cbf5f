#pragma once

#include "player/character/PlayerCharacter.h"
#include "player/damage/Health.h"
#include "player/weapons/BaseWeapon.h"
#include "player/weapons/UnitWeaponsService.h"
#include "support/game/Play.h"
#include "ui/weapons/GravityGunUI.h"

namespace support {

/// What the player has in hand.
inline Code::Logic::WeaponType HeldBy(const Gunwright::PlayerCharacter& player) {
    const Code::Logic::BaseWeapon* weapon = player.WeaponsService()->CurrentWeapon();
    return weapon ? weapon->GetWeaponType() : Code::Logic::WeaponType::None;
}

inline float HealthOf(const engine::Component& owner) {
    return owner.GetObject().Require<Code::Logic::Health>().CurrentHealth();
}

/// A brick wall across the z axis, 0.1 thick, built as the houses' walls are.
inline engine::Object& BuildWall(engine::Engine& engine, engine::Vec3 position) {
    engine.GetContent().Define("Wall", "template", R"({"extends": "Scenery/Solids/Block", "layer": "Building",
        "scale": [6, 3, 0.1],
        "components": {"MeshRenderer": {"model": {"shapes": [{"box": 1, "on": [0, 0, 0], "color": "brick"}]}}}})");
    return engine.GetScene().Instantiate("Wall", position);
}

} // namespace support
