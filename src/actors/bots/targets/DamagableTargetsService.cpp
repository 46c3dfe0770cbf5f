/*
 * Keeps a list of fighters for each side and finds the nearest one who may be attacked. Units are
 * added from outside, while deaths and removals reach the lists through events subscribed in the
 * constructor. Those who cannot be attacked for the moment stay listed and are merely passed over
 * in a search.
 */
#include "actors/bots/targets/DamagableTargetsService.h"

#include "actors/bots/BotCharacterBase.h"
#include "frame/helpers/LayersData.h"

namespace Code::Logic {

using engine::Vec3;

DamagableTargetsService::DamagableTargetsService() {
    _subscriptions += Damagable::Died.Subscribe([this](Damagable& dead) {
        // The event reports other deaths as well, and only bots are dropped. Anyone else stays
        // listed and can be found again once alive.
        if (dynamic_cast<BotCharacterDamagable*>(&dead))
            Forget(dead.GetObject().Id());
    });
    _subscriptions += BotCharacterBase::OnRemovedUnit.Subscribe([this](int objectId) { Forget(objectId); });
}

void DamagableTargetsService::AddAllyToList(Damagable& damagable) {
    _alliesCharacters.emplace_back(damagable);
}

void DamagableTargetsService::AddEnemyToList(Damagable& damagable) {
    _enemiesCharacters.emplace_back(damagable);
}

Damagable* DamagableTargetsService::TryGetClosestTarget(Vec3 position, AggroUnitType forType) const {
    return forType == AggroUnitType::Enemy ? TryGetClosestAlly(position) : TryGetClosestEnemy(position);
}

bool DamagableTargetsService::IsTargetInRadius(Vec3 originPos, Vec3 targetPos, float maxDistance) const {
    return glm::distance(originPos, targetPos) <= maxDistance;
}

engine::LayerMask DamagableTargetsService::GetTargetLayerTypesFor(AggroUnitType type) const {
    using enum StaticData::LayerType;
    using StaticData::LayersData;
    // Both masks contain the character layer, so a hit on it does not prove that the other side
    // was struck.
    return type == AggroUnitType::Enemy ? LayersData::LayerByTypes({Character, Player})
                                        : LayersData::LayerByType(Character);
}

// Empties both sides, the player's entry included, so whoever is to be found afterwards must be
// added again. The event subscriptions stay.
void DamagableTargetsService::Cleanup() {
    _enemiesCharacters.clear();
    _alliesCharacters.clear();
}

Damagable* DamagableTargetsService::Closest(const Side& side, Vec3 position) {
    Damagable* closest = nullptr;
    float least = engine::Infinity;
    for (Damagable* candidate : side) {
        if (!CanBeAttacked(candidate))
            continue;
        // Squared distances keep the same order and spare the root: 3 against 5 becomes 9 against
        // 25.
        const float distance = engine::SquaredLength(candidate->GetObject().Position() - position);
        if (distance < least) {
            least = distance;
            closest = candidate;
        }
    }
    return closest;
}

void DamagableTargetsService::Forget(int objectId) {
    // The id does not say which side it was on, so both lists are swept. Entries whose unit is
    // gone are dropped too, and that test must come before the id is read.
    for (Side* side : {&_enemiesCharacters, &_alliesCharacters})
        std::erase_if(*side, [objectId](const Damagable* unit) { return !unit || unit->GetObject().Id() == objectId; });
}

bool CanBeAttacked(const Damagable* target) {
    return target && target->IsAlive() && target->CanTakeDamageFromEnemies();
}

} // namespace Code::Logic
