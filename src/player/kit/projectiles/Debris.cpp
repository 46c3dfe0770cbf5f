/*
 * Throws an object's loose pieces apart each time it is enabled, and clears them away in two
 * stages. After the lifetime the colliders go off, and a moment later the whole object is
 * destroyed.
 */
#include "player/kit/projectiles/Debris.h"

#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/Fields.h"
#include "player/kit/projectiles/Ballistics.h"
#include "player/kit/utils/GWKMath.h"
#include "player/kit/utils/LevelCache.h"

namespace Gunwright {

void Debris::Describe(engine::Fields& fields) {
    fields("lifetime", _lifetime);
    fields("radius", _radius);
    fields("force", _force);
    fields("upwards", _upwards);
    fields("crashSound", _crashSound);
}

void Debris::OnEnable() {
    constexpr float UpwardsPerMetre = 15;
    const engine::Vec3 center = LevelCache::MoveToCache(GetObject()).Position();
    if (_crashSound)
        GWKAudio::PlayClipAtPoint(GetEngine(), _crashSound, center);
    for (engine::RigidBody* body : GetObject().GetAllInChildren<engine::RigidBody>()) {
        if (body->IsKinematic())
            continue;
        const float tumble = Random().Value();
        // Speed left from before is cleared, so that it does not add to the blast. One draw then
        // sets both spin and damping: the faster a piece spins, the more it is braked.
        body->SetVelocity({});
        body->SetAngularVelocity(engine::Vec3(tumble));
        body->SetAngularDrag(tumble);
        body->SetInertiaRotation(GWKMath::RandomRotation(Random()));
        Ballistics::Blast(*body, _force, center, _radius, _upwards / UpwardsPerMetre);
    }
    StartRoutine(Vanish());
}

engine::Routine Debris::Vanish() {
    constexpr float SinkingSeconds = 0.75f;
    co_await engine::Seconds(_lifetime);
    // With no colliders nothing holds the pieces up, so they sink through the ground before they
    // are destroyed.
    for (engine::Collider* collider : GetObject().GetAllInChildren<engine::Collider>())
        collider->SetEnabled(false);
    co_await engine::Seconds(SinkingSeconds);
    GetObject().Destroy();
}

} // namespace Gunwright
