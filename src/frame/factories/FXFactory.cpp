/*
 * Makes one-off particle effects at a given pose. Each public method only chooses a path, and
 * Create does the rest: it makes the object, sets up its removal and returns its particle system.
 * The returned reference is good only while the effect lives, so it should not be kept beyond
 * that.
 */
#include "frame/factories/FXFactory.h"

#include "engine/render/effects/ParticleSystem.h"
#include "engine/scene/Object.h"
#include "frame/factories/AssetPath.h"
#include "frame/factories/AssetProvider.h"
#include "frame/factories/FX.h"

namespace Code::Infrastructure {

using engine::ParticleSystem;
using engine::Quat;
using engine::Vec3;

ParticleSystem& FXFactory::CreateBloodSplatFX(Vec3 position, Quat rotation) {
    return Create(AssetPath::BloodSplatFXPath, position, rotation);
}

ParticleSystem& FXFactory::CreateBulletImpactFX(Vec3 position, Quat rotation) {
    return Create(AssetPath::BulletImpactFXPath, position, rotation);
}

ParticleSystem& FXFactory::CreateExplosionBigVehicleFX(Vec3 position, Quat rotation) {
    return Create(AssetPath::ExplosionBigFXPath, position, rotation);
}

ParticleSystem& FXFactory::CreateFireVehicleFX(Vec3 position, Quat rotation) {
    return Create(AssetPath::FireVehicleFXPath, position, rotation);
}

ParticleSystem& FXFactory::CreateSmokeBlackFX(Vec3 position, Quat rotation) {
    return Create(AssetPath::SmokeBlackFXPath, position, rotation);
}

ParticleSystem& FXFactory::Create(const char* path, Vec3 position, Quat rotation) {
    const engine::Object& effect = _assets.Instantiate(path, position, rotation);
    // The component is optional on a template. Where there is one, true means that the object is
    // destroyed at the end, not kept inactive.
    if (auto* fx = effect.Get<Logic::FX>())
        fx->Initialize(true);
    return effect.Require<ParticleSystem>();
}

} // namespace Code::Infrastructure
