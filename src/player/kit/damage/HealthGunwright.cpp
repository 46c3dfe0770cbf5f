#include "player/kit/damage/HealthGunwright.h"

#include "engine/core/Log.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Fields.h"
#include "player/kit/utils/ComponentExtensions.h"
#include "player/kit/utils/GWKMath.h"
#include "player/kit/utils/LevelCache.h"

namespace Gunwright {

using engine::Vec3;

namespace {

engine::Object& SpawnTumbled(engine::Engine& engine, const engine::Template& source, Vec3 position) {
    constexpr float FullTurn = 360;
    const float roll = engine.Random().Range(0.0f, FullTurn);
    const engine::Quat rotation = engine::LookRotation(engine.Random().OnUnitSphere()) * engine::Euler(0, 0, roll);
    return LevelCache::MoveToCache(ComponentExtensions::SpawnCopy(engine, source, position, rotation));
}

} // namespace

int HealthGunwright::HealthInPercent() const {
    return _maxHealth > 0 ? GWKMath::RoundToInt(100.0f * _currentHealth / _maxHealth) : 0;
}

void HealthGunwright::TakeDamage(const DamageInfo& info) {
    DamageHandler::TakeDamage(info);
    DecrementHealth(CalcDamage(info.value));
    OnDamage.Raise();
}

bool HealthGunwright::IncrementHealth(int amount) {
    if (amount <= 0 || IsFull())
        return false;
    _currentHealth += std::min(amount, _maxHealth - _currentHealth);
    return true;
}

bool HealthGunwright::DecrementHealth(int damage) {
    if (_immortal || damage <= 0 || !IsAlive())
        return false;
    _currentHealth = std::max(0, _currentHealth - damage);
    if (!IsAlive())
        OnDie();
    return true;
}

void HealthGunwright::Kill() {
    if (!IsAlive())
        return;
    _currentHealth = 0;
    OnDie();
}

void HealthGunwright::Describe(engine::Fields& fields) {
    DamageHandler::Describe(fields);
    fields("immortal", _immortal);
    fields("maxHealth", _maxHealth);
    fields("currentHealth", _currentHealth);
    fields("spawnObjectsDelay", _spawnObjectsDelay);
    fields("deathObjects", _deathObjects);
    fields("deathDrops", _deathDrops);
    fields("dropOnlyOnePickup", _dropOnlyOnePickup);
}

void HealthGunwright::OnDie() {
    const auto spawn = [self = engine::Ref(this), position = GetObject().Position()] {
        if (self)
            self->SpawnRemains(position);
    };
    OnDead.Raise();
    if (_spawnObjectsDelay > 0)
        ComponentExtensions::RunAction(GetObject(), spawn, _spawnObjectsDelay);
    else
        spawn();
}

void HealthGunwright::SpawnRemains(Vec3 bodyPosition) {
    const auto* renderer = GetObject().GetInChildren<engine::Renderer>();
    const Vec3 scatter = (renderer ? renderer->WorldBounds().Size() : Vec3(1)) / 4.0f;
    const Vec3 point = bodyPosition + engine::axis::Up * scatter.y / 2.0f;

    for (const engine::Template& source : _deathObjects) {
        engine::Object& remains = SpawnTumbled(GetEngine(), source, point);
        EventHandler::Send(remains, &ISpawnListener::SetOwner, LastDamage().owner.Get());
        EventHandler::Send(remains, &ISpawnListener::OnSpawn);
    }
    for (const engine::Template& source : _deathDrops) {
        const auto within = [this](float reach) { return Random().Range(-reach, reach); };
        const Vec3 offset{within(scatter.x), within(scatter.y), within(scatter.z)};
        EventHandler::Send(SpawnTumbled(GetEngine(), source, point + offset), &ISpawnListener::OnSpawn);
        if (_dropOnlyOnePickup)
            break;
    }
}

void DamagePoint::TakeDamage(const DamageInfo& info) {
    if (HasHealth())
        _health->TakeDamage({info.value * _damageModifier, info.source, info.owner, info.type});
}

void DamagePoint::Describe(engine::Fields& fields) {
    DamageHandler::Describe(fields);
    fields("damageModifier", _damageModifier);
}

bool DamagePoint::HasHealth() const {
    if (!_health)
        engine::log::Error("ERR: Health componenet is not setup in: {}", GetObject().Name());
    return _health != nullptr;
}

} // namespace Gunwright
