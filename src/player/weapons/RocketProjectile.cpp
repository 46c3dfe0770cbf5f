/*
 * Moves a launched rocket by one ray sweep a frame and turns its end into an area explosion.
 * Initialize has to hand over the effect and Launch the velocity first; until Launch, Update
 * returns at once. Contact and timeout both end in Explode, which places the effect, deals the
 * damage and destroys the rocket.
 */
#include "player/weapons/RocketProjectile.h"

#include "engine/physics/Physics.h"
#include "engine/render/effects/ParticleSystem.h"
#include "frame/helpers/LayersData.h"
#include "player/character/PlayerCharacter.h"
#include "player/damage/AreaDamageService.h"

namespace Code::Logic {

using StaticData::LayersData;
using StaticData::LayerType;

namespace {

constexpr float ExplosionDelay = 4;
constexpr float ExplosionRadius = 6;
constexpr float ExplosionDamage = 200;

bool SetsOffRocket(const engine::RaycastHit& hit) {
    // A trigger counts only on the character layer, so the rocket passes through other trigger
    // volumes. A solid collider counts unless its own object carries a PlayerCharacter.
    if (hit.collider->IsTrigger())
        return hit.collider->Layer() == LayersData::LayerMaskByType(LayerType::Character);
    return !hit.collider->GetObject().Get<Gunwright::PlayerCharacter>();
}

} // namespace

void RocketProjectile::Initialize(engine::ParticleSystem& explosionFx) {
    _explosionFx = explosionFx;
    explosionFx.GetObject().SetActive(false);
}

void RocketProjectile::Launch(engine::Vec3 initialVelocity) {
    _initialVelocity = initialVelocity;
    GetObject().SetRotation(engine::LookRotation(initialVelocity));
    _moving = true;
}

void RocketProjectile::Update() {
    if (!_moving)
        return;
    _currentTime += Time().DeltaTime();
    if (_currentTime >= ExplosionDelay) {
        Explode();
        return;
    }

    // The whole step is swept, or the rocket would jump through anything thinner than it.
    const engine::Ray flight{GetObject().Position(), engine::Normalized(_initialVelocity)};
    // A velocity of length 1 and a frame of 0.02 s give 1 * 36 * 0.02 = 0.72 m.
    const float step = glm::length(_initialVelocity) * SpeedScale * Time().DeltaTime();
    const auto hits =
        GetEngine().Get<engine::Physics>().RaycastAll(flight, step, ~LayersData::LayerByType(LayerType::Player));
    const auto contact = std::ranges::find_if(hits, SetsOffRocket);
    // The rocket is moved to the contact before Explode, which centres both effect and damage on
    // its position.
    GetObject().SetPosition(contact == hits.end() ? flight.At(step) : contact->point);
    if (contact != hits.end())
        Explode();
}

void RocketProjectile::Explode() {
    _moving = false;
    engine::Object& effect = _explosionFx->GetObject();
    effect.SetPosition(GetObject().Position());
    effect.SetActive(true);
    _explosionFx->Play();
    AreaDamageService(GetEngine()).AreaDamage(GetObject().Position(), ExplosionRadius, ExplosionDamage, true);
    GetObject().Destroy();
}

} // namespace Code::Logic
