/*
 * Delivers a shot as a strike: a sphere is swept forward from the muzzle, and what it meets first
 * takes damage, shows a hit effect and is pushed.
 */
#include "player/kit/weapons/Melee.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/Fields.h"
#include "player/kit/body/SurfaceDetector.h"
#include "player/kit/damage/Character.h"
#include "player/kit/projectiles/Ballistics.h"
#include "player/kit/projectiles/HitEffect.h"

namespace Gunwright {

void Melee::Describe(engine::Fields& fields) {
    WeaponBase::Describe(fields);
    fields("damage", _damage);
    fields("hitForce", _hitForce);
    fields("swayRange", _swayRange);
    fields("swayRadius", _swayRadius);
    fields("hitEffect", _hitEffect);
}

void Melee::FinalStageShooting() {
    // The base stage turns the muzzle back to its native rotation, so the strike has to come first
    // to go where the muzzle was aimed.
    Strike();
    WeaponBase::FinalStageShooting();
}

void Melee::Strike() {
    const engine::Ray swing{Muzzle().Position(), Muzzle().Forward()};
    const auto hit = GetEngine().Get<engine::Physics>().SphereCast(swing, _swayRadius, _swayRange, HitMask(),
                                                                   engine::Triggers::Ignore);
    if (!hit)
        return;
    auto* receiver = hit->collider->GetObject().Get<DamageHandler>();
    if (receiver)
        receiver->TakeDamage({_damage, GetObject(), Owner(), EDamageType::Melee});
    // Players and NPCs name their own surface; for anything else, even if it takes damage, the
    // surface is looked up from the hit.
    const bool flesh = receiver && (receiver->IsPlayer() || receiver->IsNPC());
    HitEffect::SpawnHitEffect(
        _hitEffect, *hit, flesh ? receiver->SurfaceType() : SurfaceDetector::Of(GetEngine()).GetSurface(*hit), !flesh);
    // The push goes along the swing, not along the surface's normal, and is left out when there is
    // no loose body.
    if (engine::RigidBody* body = Ballistics::LooseBody(*hit->collider))
        body->AddForceAtPosition(swing.direction * _hitForce, hit->point, engine::ForceMode::Impulse);
}

} // namespace Gunwright
