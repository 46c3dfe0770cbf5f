#pragma once

#include "engine/physics/Listeners.h"
#include "engine/physics/Physics.h"
#include "player/kit/utils/GWKAudio.h"

namespace Gunwright {

class Character;

/// What a firearm fires.
class IProjectile {
public:
    virtual ~IProjectile() = default;

    virtual void OnSpawn(engine::LayerMask hitMask, Character* owner, float addDamage, float addSpeed) = 0;
};

/// A bullet that ricochets or goes through, an arrow that sticks, a thing that is thrown, or a wobbling rocket.
class Projectile final : public engine::Component, public IProjectile, public engine::CollisionListener {
public:
    enum class EType { Bullet, Arrow, Throw, Rocket };
    /// When in each step a rocket forgets its wobble.
    enum class EResetModes { UpdateStart, UpdateEnd };

    void OnSpawn(engine::LayerMask hitMask, Character* owner, float addDamage, float addSpeed) override;
    /// Of its own flight; a thrown one is moved by its body.
    engine::Vec3 Velocity() const { return _velocity; }

    void Describe(engine::Fields& fields) override;

private:
    /// What a bullet does on one surface.
    struct SurfaceData {
        std::string name;
        float maxPenetration = 1;
        float outDispersion = 45;
        float ricochetChance = 0.35f;
        /// It glances off only when that turns it by less than this.
        float ricochetAngle = 90;
        float ricochetDispersion = 75;

        void Describe(engine::Fields& fields);
    };

    /// A hit, with what the thing that was hit says about it.
    struct Impact {
        engine::RaycastHit hit;
        std::string surface;
        bool leavesMark = true;
    };

    void FixedUpdate() override;
    void OnDisable() override { GetObject().Destroy(); }
    void OnCollisionEnter(const engine::Collision& collision) override;

    void PrepareAudio();
    void Throw();
    void SetCollectable(bool collectable);
    engine::Routine RemoveAfterLifetime();

    engine::Vec3 Wobble();
    void Travel(engine::Vec3 path);
    void Strike(const engine::RaycastHit& hit);
    void StrikeAsBullet(const Impact& impact);
    void StrikeAsArrow(const Impact& impact);
    std::optional<engine::RaycastHit> FindExit(const engine::RaycastHit& entry, float maxPenetration) const;
    void FlyOn(engine::Vec3 from, engine::Vec3 direction, float dispersion);
    /// With its explosion, if it has one.
    void End();

    EType _type = EType::Bullet;
    float _lifetime = 2;
    float _speed = 75;
    float _gravityPower = 1;
    float _damage = 65;
    SurfaceData _generic;
    std::vector<SurfaceData> _surfaces;
    int _maxImpacts = 2;
    engine::Template _explosionObject;
    engine::Template _decalObject;
    Clip _sound;
    bool _impactAfterHit = false;
    engine::Vec3 _noise;
    EResetModes _resetAngles = EResetModes::UpdateStart;

    engine::LayerMask _hitMask = engine::LayerMask::Of(0);
    engine::Ref<Character> _owner;
    engine::Ref<engine::AudioSource> _audio;
    engine::Vec3 _velocity;
    engine::Quat _defaultRotation;
    int _impacts = 0;
    bool _movement = false;
};

} // namespace Gunwright
