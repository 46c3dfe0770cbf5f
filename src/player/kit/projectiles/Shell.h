/*
 * Defines the interface through which a firearm launches what it ejects, and a physical case that
 * implements it, sounds on collision and is removed after a time.
 */
#pragma once

#include "engine/physics/Listeners.h"
#include "player/kit/utils/GWKAudio.h"

namespace engine {
class RigidBody;
}

namespace Gunwright {

/// What a firearm ejects.
class IShell {
public:
    virtual ~IShell() = default;

    virtual void OnSpawn(engine::Vec3 velocity) = 0;
};

/// An empty case, which tinkles where it falls.
class Shell final : public engine::Component, public IShell, public engine::CollisionListener {
public:
    void OnSpawn(engine::Vec3 velocity) override;

    void Describe(engine::Fields& fields) override;

private:
    // Each new contact plays the clip again, so a bouncing case can sound several times.
    void OnCollisionEnter(const engine::Collision&) override { GWKAudio::PlayOneShot(*_audio, _hitSFX); }

    float _lifetime = 3;
    Clip _hitSFX;
    engine::Ref<engine::AudioSource> _audio;
    engine::Ref<engine::RigidBody> _body;
};

} // namespace Gunwright
