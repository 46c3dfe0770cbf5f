/*
 * Deals area damage around the wreck, then hands its body over to physics and throws it with one
 * or two explosion impulses.
 */
#include "actors/vehicles/damage/WreckExplosion.h"

#include "engine/physics/RigidBody.h"
#include "player/damage/AreaDamageService.h"

namespace Code::Logic {

void ExplodeWreck(engine::RigidBody& body, WreckThrow wreckThrow) {
    constexpr float Radius = 6, Damage = 50, ForceMin = 10000, ForceMax = 13000, UpwardModifier = 1;
    constexpr float ScatterAlong = 0.8f, ScatterAcross = 0.15f;
    const engine::Object& wreck = body.GetObject();
    AreaDamageService(body.GetEngine()).AreaDamage(wreck.Position(), Radius, Damage, true);

    const float force = body.Random().Range(ForceMin, ForceMax);
    // The blast point strays up to 0.8 along the wreck but only 0.15 across it, so the tipping
    // varies mostly from end to end.
    const float along = body.Random().Range(-ScatterAlong, ScatterAlong);
    const float across = body.Random().Range(-ScatterAcross, ScatterAcross);
    const engine::Vec3 point = wreck.Position() + wreck.Forward() * along + wreck.Right() * across;

    // A kinematic body does not react to forces, so this has to come before the impulses.
    body.SetKinematic(false);
    body.SetUseGravity(true);
    body.SetCenterOfMass({});
    body.AddExplosionForce(force, point, Radius, UpwardModifier, engine::ForceMode::Impulse);
    if (wreckThrow == WreckThrow::Double)
        body.AddExplosionForce(force, wreck.Position(), Radius, UpwardModifier, engine::ForceMode::Impulse);
}

} // namespace Code::Logic
