/*
 * Deals a single blast around the object's position. `DoExplode` gives each collider in reach a
 * share, strikes those with a share above 0, spawns the fragments and starts the effects, which
 * decide how long the object remains. The share scales damage and camera shake; the push gets the
 * full force together with the centre and radius. The hit mask must be set before the blast, and
 * the owner given to `DoExplode` replaces an earlier one.
 */
#include "player/kit/projectiles/Explosion.h"

#include "engine/physics/Collider.h"
#include "engine/render/effects/ParticleSystem.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Fields.h"
#include "player/character/PlayerCharacter.h"
#include "player/kit/camera/FirstPersonCamera.h"
#include "player/kit/projectiles/Ballistics.h"
#include "player/kit/utils/ComponentExtensions.h"
#include "player/kit/utils/LevelCache.h"

namespace Gunwright {

using engine::Collider;
using engine::Triggers;

void Explosion::DoExplode(Character* owner) {
    // The flag is set before any damage is dealt, so a call that comes back here as a result of
    // this blast ends at once.
    if (std::exchange(_exploded, true))
        return;
    _owner = owner;
    // All is measured first, so that the remains of one victim do not shield the next.
    std::vector<std::pair<Collider*, float>> victims;
    for (Collider* collider :
         GetEngine().Get<engine::Physics>().OverlapSphere(GetObject().Position(), _radius, _hitMask, Triggers::Ignore))
        victims.emplace_back(collider, ShareOf(*collider));
    for (const auto& [collider, share] : victims)
        if (share > 0)
            Strike(*collider, share);

    if (_fragments)
        ComponentExtensions::SpawnCopy(_fragments, GetObject());
    ComponentExtensions::DestroyGameObject(LevelCache::MoveToCache(GetObject()), PlayEffects());
}

void Explosion::SetOwner(Character* owner) {
    _owner = owner;
}

void Explosion::Describe(engine::Fields& fields) {
    fields("hitMask", _hitMask);
    fields("damage", _damage);
    fields("radius", _radius);
    fields("force", _force);
    fields("upwardsModifier", _upwardsModifier);
    fields("fragments", _fragments);
    fields("explosionSounds", _explosionSounds);
}

float Explosion::ShareOf(Collider& collider) const {
    constexpr float PointRadius = 0.001f;
    auto& physics = GetEngine().Get<engine::Physics>();
    const engine::Vec3 center = GetObject().Position();
    // A ray does not see what it starts in.
    if (std::ranges::count(physics.OverlapSphere(center, PointRadius, _hitMask, Triggers::Ignore), &collider) > 0)
        return 1;
    // One ray towards the middle of the bounds decides for the whole collider: if that line is
    // blocked, it counts as covered even where an edge sticks out.
    const engine::Ray ray{center, engine::Normalized(collider.WorldBounds().Center() - center)};
    const auto hit = physics.Raycast(ray, _radius, _hitMask, Triggers::Ignore);
    // The distance is to the surface that the ray meets. With a radius of 8, a hit at 2 metres
    // gives 1 - 2 / 8 = 0.75.
    return hit && hit->collider == &collider ? 1 - hit->distance / _radius : 0;
}

void Explosion::Strike(const Collider& collider, float share) {
    constexpr float ShakeAtCenter = 0.5f;
    // The handler is looked for on the collider's own object, so a victim with several such
    // colliders is hurt through each one in reach.
    if (auto* receiver = collider.GetObject().Get<DamageHandler>()) {
        receiver->TakeDamage({_damage * share, GetObject(), _owner, EDamageType::Explosion});
        if (auto* player = receiver->GetObject().GetInParents<PlayerCharacter>(); player && player->GetCamera())
            player->GetCamera()->ShakeOneShot(share * ShakeAtCenter);
    }
    if (engine::RigidBody* body = Ballistics::LooseBody(collider))
        Ballistics::Blast(*body, _force, GetObject().Position(), _radius, _upwardsModifier);
}

float Explosion::PlayEffects() {
    const Clip clip = GWKAudio::GetRandomClip(Random(), _explosionSounds);
    if (auto* audio = GetObject().Get<engine::AudioSource>())
        GWKAudio::PlayOneShot(*audio, clip);
    else if (clip)
        GWKAudio::PlayClipAtPoint(GetEngine(), clip, GetObject().Position());

    // Sound and particles run side by side, so the longest counts: a clip of 2 seconds and
    // particles of 3.5 keep the object for 3.5.
    float seconds = clip ? clip->Length() : 0;
    for (engine::ParticleSystem* particles : GetObject().GetAllInChildren<engine::ParticleSystem>()) {
        particles->Play();
        seconds = std::max(seconds, particles->LongestLife());
    }
    return seconds;
}

} // namespace Gunwright
