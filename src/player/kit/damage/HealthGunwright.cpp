/*
 * Keeps whole-number health and runs the steps of dying. A hit is recorded by the base class,
 * reduced by CalcDamage and subtracted; when health reaches zero, OnDie raises OnDead, spawns the
 * remains at once or after a delay, and hands anything but a player to the respawner. A
 * DamagePoint holds no health and forwards scaled hits to the HealthGunwright found among its
 * parents.
 */
#include "player/kit/damage/HealthGunwright.h"

#include "engine/core/Log.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Fields.h"
#include "player/kit/damage/Character.h"
#include "player/kit/pickups/Respawner.h"
#include "player/kit/utils/ComponentExtensions.h"
#include "player/kit/utils/GWKMath.h"

namespace Gunwright {

using ComponentExtensions::SpawnTumbled;
using engine::Vec3;

namespace {

/// A list may have gaps, written as `null`.
void ReadTemplates(engine::Fields& fields, std::string_view name, std::vector<engine::Template>& templates) {
    // A missing list leaves the vector as it is, and null entries are skipped, so the vector can
    // be shorter than the list.
    if (const engine::Node* list = fields.Take(name))
        for (const engine::Node& entry : list->Items())
            if (!entry.IsNull())
                templates.emplace_back().Read(entry);
}

} // namespace

int HealthGunwright::HealthInPercent() const {
    // The float factor keeps the division from being cut to a whole number: 1 of 3 gives 33. A
    // maximum of zero gives 0 instead of dividing by it.
    return _maxHealth > 0 ? GWKMath::RoundToInt(100.0f * _currentHealth / _maxHealth) : 0;
}

void HealthGunwright::TakeDamage(const DamageInfo& info) {
    // This goes first because OnDie takes the killer from LastDamage, which must already hold this
    // hit.
    DamageHandler::TakeDamage(info);
    DecrementHealth(CalcDamage(info.value));
    // Raised for each hit, even one that took no health. For a deadly hit it comes after OnDead.
    OnDamage.Raise();
}

bool HealthGunwright::IncrementHealth(int amount) {
    if (amount <= 0 || IsFull())
        return false;
    // Only the missing part is added, so health cannot pass the maximum: at 90 of 100, an amount
    // of 25 adds 10.
    _currentHealth += std::min(amount, _maxHealth - _currentHealth);
    return true;
}

bool HealthGunwright::DecrementHealth(int damage) {
    // Refusing the dead keeps further hits from running OnDie a second time for the same death.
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
    fields("destroyBodyDelay", _destroyBodyDelay);
    ReadTemplates(fields, "deathObjects", _remains.deathObjects);
    ReadTemplates(fields, "deathDrops", _remains.deathDrops);
    fields("dropOnlyOnePickup", _remains.dropOnlyOnePickup);
}

void HealthGunwright::OnDie() {
    const auto* renderer = GetObject().GetInChildren<engine::Renderer>();
    // Position, size, killer and templates are captured now, by value, because a delayed run may
    // come when the body has gone. Only the engine is held by reference. After Kill, the killer is
    // the owner of the last recorded hit, if there was one.
    const auto spawn = [&engine = GetEngine(), remains = _remains, position = GetObject().Position(),
                        size = renderer ? renderer->WorldBounds().Size() : Vec3(1),
                        killer = LastDamage().owner] { remains.Spawn(engine, position, size, killer); };
    OnDead.Raise();
    if (_spawnObjectsDelay > 0)
        ComponentExtensions::RunAction(GetObject(), spawn, _spawnObjectsDelay);
    else
        spawn();
    if (!IsPlayer())
        Respawner::StartRespawn(GetObject(), _destroyBodyDelay);
}

void HealthGunwright::Remains::Spawn(engine::Engine& engine, Vec3 bodyPosition, Vec3 bodySize,
                                     Character* killer) const {
    // A body 2 high gives a vertical scatter of 0.5 and a spawn point 0.25 above its position.
    const Vec3 scatter = bodySize / 4.0f;
    const Vec3 point = bodyPosition + engine::axis::Up * scatter.y / 2.0f;

    for (const engine::Template& source : deathObjects) {
        engine::Object& remains = SpawnTumbled(engine, source, point);
        // The owner is sent before OnSpawn, so a listener already knows it when it starts. Drops
        // are sent no owner.
        EventHandler::Send(remains, &ISpawnListener::SetOwner, killer);
        EventHandler::Send(remains, &ISpawnListener::OnSpawn);
    }
    for (const engine::Template& source : deathDrops) {
        const auto within = [&engine](float reach) { return engine.Random().Range(-reach, reach); };
        const Vec3 offset{within(scatter.x), within(scatter.y), within(scatter.z)};
        EventHandler::Send(SpawnTumbled(engine, source, point + offset), &ISpawnListener::OnSpawn);
        // The choice is not random: the first template in the list is the one dropped.
        if (dropOnlyOnePickup)
            break;
    }
}

void DamagePoint::TakeDamage(const DamageInfo& info) {
    // The zone's modifier comes before the armour and difficulty of the health: 20 with a modifier
    // of 2 arrives as 40. The health also records the hit, not this zone.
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
