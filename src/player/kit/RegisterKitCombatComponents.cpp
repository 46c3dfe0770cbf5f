/*
 * Adds the kit's component types for weapons, projectiles, pickups, the camera and the HUD to the
 * registry that the caller passes in, with one Add for each type. The function keeps no state and
 * uses no result of one call in another. BodyAnimator, FootstepSFXManager and CustomSurface are
 * not among the types added here.
 */
#include "frame/GameComponents.h"

#include "engine/scene/Registry.h"
#include "player/kit/camera/FirstPersonCamera.h"
#include "player/kit/hud/HudElements.h"
#include "player/kit/hud/MenuElements.h"
#include "player/kit/pickups/Pickup.h"
#include "player/kit/pickups/Respawner.h"
#include "player/kit/projectiles/Debris.h"
#include "player/kit/projectiles/Explosion.h"
#include "player/kit/projectiles/HitEffect.h"
#include "player/kit/projectiles/Projectile.h"
#include "player/kit/projectiles/Shell.h"
#include "player/kit/weapons/AmmoBackpack.h"
#include "player/kit/weapons/Firearms.h"
#include "player/kit/weapons/FirstPersonWeaponSway.h"
#include "player/kit/weapons/Melee.h"
#include "player/kit/weapons/WeaponsManager.h"

namespace Code {

void RegisterKitCombatComponents(engine::Registry& registry) {
    // The list runs alphabetically by type name, so a type entered twice would stand beside its
    // twin.
    registry.Add<Gunwright::AmmoBackpack>();
    registry.Add<Gunwright::Debris>();
    registry.Add<Gunwright::DropdownElement>();
    registry.Add<Gunwright::Explosion>();
    registry.Add<Gunwright::Firearms>();
    registry.Add<Gunwright::FirstPersonCamera>();
    registry.Add<Gunwright::FirstPersonWeaponSway>();
    registry.Add<Gunwright::HitEffect>();
    registry.Add<Gunwright::HudElements>();
    registry.Add<Gunwright::Melee>();
    registry.Add<Gunwright::MenuElements>();
    registry.Add<Gunwright::Pickup>();
    registry.Add<Gunwright::Projectile>();
    registry.Add<Gunwright::Respawner>();
    registry.Add<Gunwright::Shell>();
    registry.Add<Gunwright::WeaponsManager>();
}

} // namespace Code
