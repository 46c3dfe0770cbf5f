#pragma once

#include "actors/bots/AggroUnit.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/scene/Layers.h"
#include "world/maps/MapCleanupService.h"

namespace Code::Logic {

class Damagable;

/// Who is on which side of the fight. A search gives the nearest who is alive and may be attacked, the one added
/// first among equals, or null.
class IDamagableTargetsService : public Services::ICleanable {
public:
    virtual void AddAllyToList(Damagable& damagable) = 0;
    virtual void AddEnemyToList(Damagable& damagable) = 0;
    virtual Damagable* TryGetClosestAlly(engine::Vec3 position) const = 0;
    virtual Damagable* TryGetClosestEnemy(engine::Vec3 position) const = 0;
    /// Somebody of the other side.
    virtual Damagable* TryGetClosestTarget(engine::Vec3 position, AggroUnitType forType) const = 0;
    virtual bool IsTargetInRadius(engine::Vec3 originPos, engine::Vec3 targetPos, float maxDistance) const = 0;
    /// The layers that this side's blows and shots may land on: only enemies hit the player.
    virtual engine::LayerMask GetTargetLayerTypesFor(AggroUnitType type) const = 0;
};

/// Forgets bots as they die or are removed. The player stays, since he is revived.
class DamagableTargetsService final : public IDamagableTargetsService {
public:
    DamagableTargetsService();

    void AddAllyToList(Damagable& damagable) override;
    void AddEnemyToList(Damagable& damagable) override;
    Damagable* TryGetClosestAlly(engine::Vec3 position) const override { return Closest(_alliesCharacters, position); }
    Damagable* TryGetClosestEnemy(engine::Vec3 position) const override {
        return Closest(_enemiesCharacters, position);
    }
    Damagable* TryGetClosestTarget(engine::Vec3 position, AggroUnitType forType) const override;
    bool IsTargetInRadius(engine::Vec3 originPos, engine::Vec3 targetPos, float maxDistance) const override;
    engine::LayerMask GetTargetLayerTypesFor(AggroUnitType type) const override;
    void Cleanup() override;

private:
    using Side = std::vector<engine::Ref<Damagable>>;

    static Damagable* Closest(const Side& side, engine::Vec3 position);
    void Forget(int objectId);

    Side _enemiesCharacters;
    Side _alliesCharacters;
    engine::Subscriptions _subscriptions;
};

/// False for none, for the dead, and for a player who sits in a vehicle or has just been revived.
bool CanBeAttacked(const Damagable* target);

} // namespace Code::Logic
