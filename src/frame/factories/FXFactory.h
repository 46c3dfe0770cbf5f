/*
 * Lets game code ask for an effect by what it shows, without knowing its template or path. The
 * methods share one signature, a position and a rotation in and a particle system out, and the
 * implementation funnels them into a single private Create. A new effect therefore takes a path
 * constant, a method in the interface and a one-line override.
 */
#pragma once

#include "engine/core/Math.h"

namespace engine {
class ParticleSystem;
}

namespace Code::Infrastructure {

class IAssetProvider;

/// Makes particle effects, which destroy themselves when they have stopped.
class IFXFactory {
public:
    virtual ~IFXFactory() = default;

    // The caller gets a reference and no ownership, since the effect can destroy its own object.
    virtual engine::ParticleSystem& CreateBloodSplatFX(engine::Vec3 position, engine::Quat rotation) = 0;
    virtual engine::ParticleSystem& CreateBulletImpactFX(engine::Vec3 position, engine::Quat rotation) = 0;
    virtual engine::ParticleSystem& CreateExplosionBigVehicleFX(engine::Vec3 position, engine::Quat rotation) = 0;
    virtual engine::ParticleSystem& CreateFireVehicleFX(engine::Vec3 position, engine::Quat rotation) = 0;
    virtual engine::ParticleSystem& CreateSmokeBlackFX(engine::Vec3 position, engine::Quat rotation) = 0;
};

/// Makes them from the templates in `AssetPath`.
class FXFactory final : public IFXFactory {
public:
    explicit FXFactory(IAssetProvider& assets) : _assets(assets) {}

    engine::ParticleSystem& CreateBloodSplatFX(engine::Vec3 position, engine::Quat rotation) override;
    engine::ParticleSystem& CreateBulletImpactFX(engine::Vec3 position, engine::Quat rotation) override;
    engine::ParticleSystem& CreateExplosionBigVehicleFX(engine::Vec3 position, engine::Quat rotation) override;
    engine::ParticleSystem& CreateFireVehicleFX(engine::Vec3 position, engine::Quat rotation) override;
    engine::ParticleSystem& CreateSmokeBlackFX(engine::Vec3 position, engine::Quat rotation) override;

private:
    // The path must name a template that has a ParticleSystem.
    engine::ParticleSystem& Create(const char* path, engine::Vec3 position, engine::Quat rotation);

    // Not owned: it has to outlive the factory.
    IAssetProvider& _assets;
};

} // namespace Code::Infrastructure
