/*
 * Adds the component types of the player, camera, weapons, damage and gravity gun to the engine's
 * registry. The work is one function that makes a single pass over the registry it is handed and
 * keeps no state of its own. `Add` is given nothing but the type, so each component's header has
 * to be included here, and a new player component needs both its header and its line.
 */
#include "frame/GameComponents.h"

#include "engine/scene/Registry.h"
#include "player/camera/CameraRootDamp.h"
#include "player/camera/CameraRootFollow.h"
#include "player/camera/PlayerCamera.h"
#include "player/character/PlayerCharacter.h"
#include "player/character/PlayerComponents.h"
#include "player/damage/BotCharacterDamagable.h"
#include "player/damage/ConnectedRagdoll.h"
#include "player/damage/Health.h"
#include "player/damage/PlayerDamagable.h"
#include "player/damage/Ragdoll.h"
#include "player/gravitygun/Beam.h"
#include "player/gravitygun/CurvedLineRenderer.h"
#include "player/gravitygun/GravityGun.h"
#include "player/kit/body/BodyAnimator.h"
#include "player/kit/body/FootstepSFXManager.h"
#include "player/kit/body/SurfaceDetector.h"
#include "player/kit/damage/Character.h"
#include "player/kit/input/GWKInputManager.h"
#include "player/kit/movement/CameraHeadBob.h"
#include "player/kit/movement/FirstPersonController.h"
#include "player/kit/movement/Ladder.h"
#include "player/offers/WeaponOfferSpot.h"
#include "player/weapons/Firearm.h"
#include "player/weapons/RocketLauncher.h"
#include "player/weapons/RocketProjectile.h"
#include "player/weapons/WeaponHolders.h"

namespace Code {

// The lines are sorted by namespace and then by name, and each type stands here once.
// `Gunwright::HealthGunwright` and `Logic::Health` are separate types, as are
// `Gunwright::PlayerCharacter` and `Logic::PlayerComponents`, so none of these lines stands in for
// another.
void RegisterPlayerComponents(engine::Registry& registry) {
    // Further combat components are added by this call, so look there too before adding a type
    // that seems to be absent from the list below.
    RegisterKitCombatComponents(registry);
    registry.Add<Gunwright::BodyAnimator>();
    registry.Add<Gunwright::CameraHeadBob>();
    registry.Add<Gunwright::Character>();
    registry.Add<Gunwright::CustomSurface>();
    registry.Add<Gunwright::DamagePoint>();
    registry.Add<Gunwright::FirstPersonController>();
    registry.Add<Gunwright::FootstepSFXManager>();
    registry.Add<Gunwright::GWKInputManager>();
    registry.Add<Gunwright::HealthGunwright>();
    registry.Add<Gunwright::Ladder>();
    registry.Add<Gunwright::PlayerCharacter>();
    registry.Add<Logic::Beam>();
    registry.Add<Logic::BotCharacterDamagable>();
    registry.Add<Logic::BurstShotGun>();
    registry.Add<Logic::CameraRootDamp>();
    registry.Add<Logic::CameraRootFollow>();
    registry.Add<Logic::ConnectedRagdoll>();
    registry.Add<Logic::CurvedLineRenderer>();
    registry.Add<Logic::GravityGun>();
    registry.Add<Logic::Health>();
    registry.Add<Logic::PlayerCamera>();
    registry.Add<Logic::PlayerComponents>();
    registry.Add<Logic::PlayerDamagable>();
    registry.Add<Logic::Ragdoll>();
    registry.Add<Logic::RocketLauncher>();
    registry.Add<Logic::RocketProjectile>();
    registry.Add<Logic::Shotgun>();
    registry.Add<Logic::SingleShotGun>();
    registry.Add<Logic::WeaponHolders>();
    registry.Add<Logic::WeaponOfferSpot>();
}

} // namespace Code
