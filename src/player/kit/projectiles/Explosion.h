#pragma once

#include "engine/scene/Layers.h"
#include "player/kit/utils/EventHandler.h"
#include "player/kit/utils/GWKAudio.h"

namespace engine {
class Collider;
}

namespace Gunwright {

/// Hurts and pushes whatever it can see within its radius, the less the further away.
class Explosion final : public engine::Component, public ISpawnListener {
public:
    void SetHitMask(engine::LayerMask mask) { _hitMask = mask; }
    /// Only once.
    void DoExplode(Character* owner);

    /// As the remains of something, it goes off for whoever destroyed that.
    void SetOwner(Character* owner) override;
    void OnSpawn() override { DoExplode(_owner); }

    void Describe(engine::Fields& fields) override;

private:
    /// From 1 at the centre to 0 at the radius, and 0 behind cover.
    float ShareOf(engine::Collider& collider) const;
    void Strike(const engine::Collider& collider, float share);
    /// Gives the seconds that they last.
    float PlayEffects();

    engine::LayerMask _hitMask = engine::LayerMask::Of(0);
    float _damage = 0;
    float _radius = 0;
    float _force = 0;
    float _upwardsModifier = 0;
    engine::Template _fragments;
    std::vector<Clip> _explosionSounds;
    engine::Ref<Character> _owner;
    bool _exploded = false;
};

} // namespace Gunwright
