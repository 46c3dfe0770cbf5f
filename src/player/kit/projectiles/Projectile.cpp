/*
 * Flies bullets, arrows and rockets by ray casts, and leaves thrown things to their rigid body.
 * `OnSpawn` has to come first, as it sets the mask, owner and velocity and decides which of the
 * two moves the object. In each physics step `FixedUpdate` works out a path, `Travel` follows it
 * from hit to hit, and `Strike` deals damage and push before the type decides what comes next.
 * `_movement` links them: whoever clears it stops both the steps and the walk along the path.
 * `End` closes the flight and sets off the explosion, if there is one.
 */
#include "player/kit/projectiles/Projectile.h"

#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/Fields.h"
#include "frame/helpers/FindBy.h"
#include "player/kit/body/SurfaceDetector.h"
#include "player/kit/damage/Character.h"
#include "player/kit/pickups/Pickup.h"
#include "player/kit/projectiles/Ballistics.h"
#include "player/kit/projectiles/Explosion.h"
#include "player/kit/projectiles/HitEffect.h"
#include "player/kit/utils/ComponentExtensions.h"
#include "player/kit/utils/GWKMath.h"
#include "player/kit/utils/TagsManager.h"

namespace Gunwright {

using engine::RaycastHit;
using engine::Triggers;
using engine::Vec3;

namespace {
/// After a ricochet, or on coming out of a wall.
constexpr float KeptSpeed = 0.75f;
} // namespace

void Projectile::OnSpawn(engine::LayerMask hitMask, Character* owner, float addDamage, float addSpeed) {
    constexpr float LeastSpeed = 0.85f, MostSpeed = 1.15f;
    _hitMask = hitMask;
    _owner = owner;
    // Damage and speed are added to the object's own values, so a second call on the same object
    // would add them twice.
    _damage += addDamage;
    _speed += addSpeed;
    // A speed of 100 comes out between 85 and 115.
    _velocity = GetObject().Forward() * _speed * Random().Range(LeastSpeed, MostSpeed);
    _defaultRotation = GetObject().Rotation();
    // A thrown thing is moved by physics, so its own stepping stays off.
    _movement = _type != EType::Throw;

    if (_type == EType::Arrow) {
        // It can't be collected in flight; `StrikeAsArrow` turns this on again once it sticks.
        SetCollectable(false);
    } else if (_type == EType::Throw) {
        PrepareAudio();
        Throw();
    } else if (_type == EType::Rocket) {
        PrepareAudio();
        _audio->SetClip(_sound);
        _audio->SetLoop(true);
        _audio->Play();
    }
    StartRoutine(RemoveAfterLifetime());
}

void Projectile::Describe(engine::Fields& fields) {
    fields("type", _type);
    fields("lifetime", _lifetime);
    fields("speed", _speed);
    fields("gravityPower", _gravityPower);
    fields("damage", _damage);
    fields("generic", _generic);
    fields("surfaces", _surfaces);
    fields("maxImpacts", _maxImpacts);
    fields("explosionObject", _explosionObject);
    fields("decalObject", _decalObject);
    fields("sound", _sound);
    fields("impactAfterHit", _impactAfterHit);
    fields("noise", _noise);
    fields("resetAngles", _resetAngles);
}

void Projectile::SurfaceData::Describe(engine::Fields& fields) {
    fields("name", name);
    fields("maxPenetration", maxPenetration);
    fields("outDispersion", outDispersion);
    fields("ricochetChance", ricochetChance);
    fields("ricochetAngle", ricochetAngle);
    fields("ricochetDispersion", ricochetDispersion);
}

void Projectile::FixedUpdate() {
    if (!_movement)
        return;
    // Only the vertical part is scaled: a power of 0 takes away the drop but leaves the drag.
    const Vec3 gravity = GetEngine().Get<engine::Physics>().Gravity() * Vec3(1, _gravityPower, 1);
    // The step starts from the origin, so its position is the path covered in this step and not a
    // place in the world.
    const Ballistics::Flight step = Ballistics::Advance({{}, _velocity}, gravity, Time().DeltaTime());
    _velocity = step.velocity;
    if (_type == EType::Rocket) {
        // The wobble goes into the path but not into `_velocity`, so it does not build up there
        // from step to step.
        Travel(step.position + Wobble());
    } else {
        // What follows a hit reads the direction from `Forward`, so the object must face along its
        // path before it travels.
        GetObject().SetRotation(engine::LookRotation(step.position));
        Travel(step.position);
    }
}

void Projectile::OnCollisionEnter(const engine::Collision& collision) {
    constexpr float AudibleSpeed = 0.5f;
    if (_type != EType::Throw)
        return;
    // Without impact on contact, only touches faster than 0.5 are heard, so a thing coming to rest
    // does not rattle on.
    if (_impactAfterHit)
        End();
    else if (_audio && glm::length(collision.relativeVelocity) > AudibleSpeed)
        GWKAudio::PlayOneShot(*_audio, _sound);
}

void Projectile::PrepareAudio() {
    _audio = GetObject().Get<engine::AudioSource>();
    if (!_audio) {
        engine::log::Warning("AudioSource is not found, so one was added to projectile: {}", GetObject().Name());
        _audio = GetObject().Add<engine::AudioSource>();
    }
    GWKAudio::SetupForSFX(*_audio);
}

void Projectile::Throw() {
    auto* body = GetObject().Get<engine::RigidBody>();
    if (!body) {
        engine::log::Error("RigidBody is not found in projectile: {}", GetObject().Name());
        return;
    }
    body->SetKinematic(false);
    body->SetUseGravity(true);
    body->SetVelocity(_velocity);
}

void Projectile::SetCollectable(bool collectable) {
    if (auto* pickup = GetObject().Get<Pickup>())
        pickup->SetEnabled(collectable);
    if (auto* collider = GetObject().Get<engine::Collider>())
        collider->SetEnabled(collectable);
}

// For a thing with an explosion this is also the fuse: it goes off when its lifetime runs out.
engine::Routine Projectile::RemoveAfterLifetime() {
    co_await engine::Seconds(_lifetime);
    End();
}

// Turns the rocket by 0.3 of the noise, one way or the other, and gives a push along its new
// front. A reset before the turn keeps it within one wobble of the spawn rotation and leaves the
// turn visible; a reset after it keeps only the push. With neither, the turns add up.
Vec3 Projectile::Wobble() {
    constexpr float NoiseShare = 0.3f, Thrust = 0.5f;
    if (_resetAngles == EResetModes::UpdateStart)
        GetObject().SetRotation(_defaultRotation);
    GetObject().Rotate(_noise * NoiseShare * GWKMath::RandomSign(Random()));
    const Vec3 push = GetObject().Forward() * Thrust;
    if (_resetAngles == EResetModes::UpdateEnd)
        GetObject().SetRotation(_defaultRotation);
    return push;
}

void Projectile::Travel(Vec3 path) {
    engine::Object& self = GetObject();
    while (_movement) {
        const float length = glm::length(path);
        const auto hit = GetEngine().Get<engine::Physics>().Raycast({self.Position(), engine::Normalized(path)}, length,
                                                                    _hitMask, Triggers::Ignore);
        // The object has to stand at the hit point before `Strike`, because `End` places the
        // explosion from its position.
        self.SetPosition(hit ? hit->point : self.Position() + path);
        if (!hit)
            return;
        Strike(*hit);
        // `Strike` has either cleared `_movement` or turned the object to its new course. Of a 3
        // metre path with a hit after 1, 2 metres are left, and 2 * 0.75 = 1.5 are still flown in
        // this step.
        path = self.Forward() * (length - hit->distance) * KeptSpeed;
    }
}

void Projectile::Strike(const RaycastHit& hit) {
    constexpr float ImpulsePerSquaredDamage = 0.02f;
    // A projectile with an explosion deals no impact damage of its own; the blast does the harm.
    if (_explosionObject)
        return End();

    Impact impact{hit, SurfaceDetector::Of(GetEngine()).GetSurface(hit)};
    if (auto* receiver = hit.collider->GetObject().Get<DamageHandler>()) {
        receiver->TakeDamage({_damage, GetObject(), _owner, EDamageType::Impact});
        if (receiver->IsPlayer() || receiver->IsNPC()) {
            // Raised to the limit so that a bullet ends in the first character it meets. The
            // surface then comes from the receiver, and no mark is left on it.
            _impacts = _maxImpacts;
            impact = {hit, receiver->SurfaceType(), false};
        }
    }
    if (engine::RigidBody* body = Ballistics::LooseBody(*hit.collider)) {
        // Damage counts squared: 10 gives 0.02 * 100 = 2 and 20 gives 8, before the body's mass
        // divides it.
        const float impulse = Ballistics::ImpulseOn(*body, ImpulsePerSquaredDamage * _damage * _damage);
        body->AddForceAtPosition(GetObject().Forward() * impulse, hit.point, engine::ForceMode::Impulse);
    }

    if (_type == EType::Bullet)
        StrikeAsBullet(impact);
    else if (_type == EType::Arrow)
        StrikeAsArrow(impact);
    else
        End();
}

void Projectile::StrikeAsBullet(const Impact& impact) {
    const RaycastHit& hit = impact.hit;
    // Colliders tagged as player or NPC stop the bullet without any hit effect.
    if (TagsManager::IsPlayer(*hit.collider) || TagsManager::IsNPC(*hit.collider))
        return End();
    HitEffect::SpawnHitEffect(_decalObject, hit, impact.surface, impact.leavesMark);
    // With a limit of 3, the third impact still shows its effect but ends the bullet. Coming out
    // of a wall is not counted.
    if (++_impacts >= _maxImpacts)
        return End();

    const SurfaceData* named = Code::Helpers::FindBy(_surfaces, &SurfaceData::name, impact.surface);
    const SurfaceData& surface = named ? *named : _generic;
    const Vec3 direction = GetObject().Forward();
    const Vec3 reflection = glm::reflect(direction, hit.normal);
    // This is the angle by which the bullet is turned, twice the one between its path and the
    // surface: grazing at 10 degrees gives 20, a head-on hit 180. Chance is drawn only when the
    // angle is small enough.
    if (engine::AngleBetween(direction, reflection) < surface.ricochetAngle &&
        Random().Value() < surface.ricochetChance)
        return FlyOn(hit.point, reflection, surface.ricochetDispersion);

    const auto exit = FindExit(hit, surface.maxPenetration);
    if (!exit)
        return End();
    // Silent, as the entry has already made the sound.
    HitEffect::SpawnHitEffect(_decalObject, *exit, impact.surface, impact.leavesMark, false);
    FlyOn(exit->point, direction, surface.outDispersion);
}

void Projectile::StrikeAsArrow(const Impact& impact) {
    _movement = false;
    HitEffect::SpawnHitEffect(_decalObject, impact.hit, impact.surface, impact.leavesMark);
    // Without a collider it could not stay behind as something to collect, so it ends here.
    if (!GetObject().Get<engine::Collider>()) {
        engine::log::Warning("Collider is not found! Projectile(Arrow) has been destroyed! Warning in {}",
                             GetObject().Name());
        return End();
    }
    SetCollectable(true);
    GetObject().SetParent(&impact.hit.collider->GetObject());
    GetObject().SkipInterpolation();
}

// Looks for the far side of the wall by casting back from behind it. With a penetration of 0.3,
// the ray starts 1.3 metres past the entry: a wall 0.2 thick gives an exit, one 0.5 thick is met
// but rejected. In a wall thicker than 1.3 the ray starts inside and finds no far side. Other
// colliders on the way are passed over.
std::optional<RaycastHit> Projectile::FindExit(const RaycastHit& entry, float maxPenetration) const {
    const float reach = maxPenetration + 1;
    const Vec3 direction = GetObject().Forward();
    const engine::Ray back{entry.point + direction * reach, -direction};
    for (const RaycastHit& hit : GetEngine().Get<engine::Physics>().RaycastAll(back, reach, _hitMask))
        if (hit.collider.Get() == entry.collider.Get() && glm::distance(hit.point, entry.point) < maxPenetration)
            return hit;
    return std::nullopt;
}

void Projectile::FlyOn(Vec3 from, Vec3 direction, float dispersion) {
    constexpr float Clearance = 0.01f;
    const engine::Quat aim = Ballistics::Disperse(engine::LookRotation(direction), dispersion, Random());
    const Vec3 forward = aim * engine::axis::Forward;
    // Set a centimetre off the surface, so that the next ray does not meet the same spot again.
    GetObject().SetPositionAndRotation(from + forward * Clearance, aim);
    // The speed falls with each pass or ricochet: 200 becomes 150, then 112.5.
    _velocity = forward * glm::length(_velocity) * KeptSpeed;
}

void Projectile::End() {
    constexpr float Setback = 0.25f;
    engine::Object& self = GetObject();
    _movement = false;
    if (self.IsDoomed())
        return;
    // At once, so that it does not stand in the way of its own blast.
    self.SetActive(false);
    if (!_explosionObject)
        return;
    // Straight up from a thrown thing, which may have rolled upside down and would go off below the ground.
    const Vec3 center = self.Position() + (_type == EType::Throw ? engine::axis::Up : -self.Forward()) * Setback;
    // In flight the centre lies a quarter of a metre back along the path, so that the blast's rays
    // start in front of the struck surface and not in it.
    auto& explosion = ComponentExtensions::SpawnTumbled(GetEngine(), _explosionObject, center).Require<Explosion>();
    // The mask must be in place before `DoExplode`, which searches for victims with it.
    explosion.SetHitMask(_hitMask);
    explosion.DoExplode(_owner);
}

} // namespace Gunwright
