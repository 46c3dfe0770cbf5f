/*
 * Adds pain, a damage factor by difficulty and layer changes to the base health. Dying moves the
 * objects of the child hit zones to the death layer, and enabling moves them back to the layer
 * noted in Awake.
 */
#include "player/kit/damage/Character.h"

#include "engine/scene/Fields.h"
#include "player/kit/utils/GWKAudio.h"

namespace Gunwright {

float Character::DamageModifierByDifficulty() const {
    return ByDifficulty({1.3f, 1, 0.8f, 0.75f, 0.5f});
}

bool Character::DecrementHealth(int damage) {
    if (!HealthGunwright::DecrementHealth(damage))
        return false;
    // Weighed only once the base has accepted the damage. By default a hit of 5 hurts only at 10
    // percent health or less.
    if (IsPainful(damage))
        PlayPainEffect();
    return true;
}

void Character::Describe(engine::Fields& fields) {
    HealthGunwright::Describe(fields);
    fields("damageToPain", _damageToPain);
    fields("percentToPain", _percentToPain);
    if (const engine::Node* layer = fields.Take("deathLayer"))
        _deathLayer = layer->GetContent().Layers().IndexOf(*layer);
}

void Character::Awake() {
    // This object's own layer, which OnEnable gives to all its zones.
    _nativeLayer = GetObject().Layer();
    _audio = GetObject().Get<engine::AudioSource>();
}

void Character::Start() {
    HealthGunwright::Start();
    if (_audio)
        GWKAudio::SetupForSFX(*_audio);
}

void Character::OnDie() {
    MoveHitZonesTo(_deathLayer);
    HealthGunwright::OnDie();
}

void Character::MoveHitZonesTo(int layer) {
    for (const DamagePoint* zone : GetObject().GetAllInChildren<DamagePoint>())
        zone->GetObject().SetLayer(layer);
}

} // namespace Gunwright
