/*
 * Connects the parts of the player's rig to named fields. PlayerCharacter dereferences the
 * solvers, the aim target, the gravity gun, the damagable and the ragdoll without a null check, so
 * these must be filled before it is constructed and initialized.
 */
#include "player/character/PlayerComponents.h"

#include "engine/animation/AimSolver.h"
#include "engine/animation/LimbSolver.h"
#include "engine/scene/Fields.h"
#include "player/camera/CameraRootFollow.h"
#include "player/damage/Damagable.h"
#include "player/damage/Ragdoll.h"
#include "player/gravitygun/CurvedLineRenderer.h"
#include "player/weapons/BaseWeapon.h"
#include "player/weapons/WeaponHolders.h"

namespace Code::Logic {

void PlayerComponents::Describe(engine::Fields& fields) {
    // The quoted name is what a field is known by, so it must stay the same even if the member is
    // renamed.
    fields.Required("WeaponHolder", WeaponHolder);
    fields.Required("CameraRootFollow", CameraRootFollow);
    fields.Required("GravityGun", GravityGun);
    fields.Required("GravityGunPoint", GravityGunPoint);
    fields.OrOwn("LineRenderer", LineRenderer);
    fields.Required("AimIK", AimIK);
    fields.Required("RightHandIK", RightHandIK);
    fields.Required("LeftHandIK", LeftHandIK);
    fields.Required("AimIKTarget", AimIKTarget);
    fields.OrOwn("Damagable", Damagable);
    fields.OrOwn("Ragdoll", Ragdoll);
}

} // namespace Code::Logic
