#pragma once

#include "engine/scene/Component.h"

namespace engine {
class ParticleSystem;
}

namespace Code::Logic {

/// Flies straight until it meets something or its time is up, and explodes.
class RocketProjectile final : public engine::Component {
public:
    static constexpr float SpeedScale = 36;

    /// Keeps the effect, switched off, for the explosion.
    void Initialize(engine::ParticleSystem& explosionFx);
    /// In units of `SpeedScale` metres a second.
    void Launch(engine::Vec3 initialVelocity);

private:
    void Update() override;
    void Explode();

    engine::Ref<engine::ParticleSystem> _explosionFx;
    engine::Vec3 _initialVelocity;
    float _currentTime = 0;
    bool _moving = false;
};

} // namespace Code::Logic
