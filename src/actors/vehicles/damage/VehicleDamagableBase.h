#pragma once

#include "player/damage/Damagable.h"

namespace engine {
class ParticleSystem;
}

namespace Code::Infrastructure {
class IFXFactory;
}

namespace Code::Logic {

/// The damage receiver of every kind of vehicle: it smokes when its health is low, then explodes and burns.
/// A subclass gives the steps of its death in `OnKillingHit`.
class VehicleDamagableBase : public Damagable {
public:
    static constexpr float FireFxDelay = 0.7f;

    void Construct(Infrastructure::IFXFactory& fxFactory) { _fxFactory = &fxFactory; }

    /// "_smokeFxPoint", "_explosionFxPoint" and "_fireFxPoint" are optional: without one, the effect rises from a place
    /// above the object that suits a car. So is "_body".
    void Describe(engine::Fields& fields) override;

protected:
    /// Once, when the health has fallen to the threshold.
    virtual void DamagedToTreshold() { ShowSmokeFX(); }
    /// Takes the smoke away, and lights the fire a moment later.
    void ShowExplosionFX();
    /// Makes the body solid to the player, who walks through a live vehicle.
    void EnableCollisionWithPlayer();

private:
    using CreateEffect = engine::ParticleSystem& (Infrastructure::IFXFactory::*)(engine::Vec3, engine::Quat);

    /// Enemies never choose a vehicle as their target.
    void Start() final { SetCanTakeDirectDamage(false); }
    void OnSurvivedHit() final;

    void ShowSmokeFX();
    engine::Routine ShowFireFX();
    engine::Object& Show(CreateEffect create, engine::Object* point, engine::Vec3 offsetWithoutPoint);

    Infrastructure::IFXFactory* _fxFactory = nullptr;
    engine::Ref<engine::Object> _smokeFxPoint;
    engine::Ref<engine::Object> _explosionFxPoint;
    engine::Ref<engine::Object> _fireFxPoint;
    engine::Ref<engine::Object> _body;
    engine::Ref<engine::Object> _smokeFX;
    float _healthThresholdPercent = 30;
};

} // namespace Code::Logic
