/*
 * Finds the colliders in a sphere, resolves each to its damage receiver and hits that receiver
 * once, without falloff by distance.
 */
#include "player/damage/AreaDamageService.h"

#include "engine/physics/Physics.h"
#include "frame/helpers/LayersData.h"
#include "frame/helpers/ObjectParentComponent.h"
#include "player/damage/BotCharacterDamagable.h"

namespace Code::Logic {

void AreaDamageService::AreaDamage(engine::Vec3 center, float radius, float damage, bool shockWave) {
    using enum StaticData::LayerType;
    constexpr engine::LayerMask Vulnerable = StaticData::LayersData::LayerByTypes({Character, CarBot, VehicleBody});
    if (!shockWave)
        return;

    // One receiver can own several colliders, such as the parts of a body; its object's id is
    // entered at the first hit and the others are skipped.
    std::unordered_set<int> damaged;
    for (const engine::Collider* collider : _engine.Get<engine::Physics>().OverlapSphere(center, radius, Vulnerable)) {
        Damagable* receiver = Helpers::ObjectParentComponent::TryGetDamagableInParents(&collider->GetObject());
        if (!receiver || !receiver->IsAlive() || !damaged.insert(receiver->GetObject().Id()).second)
            continue;
        receiver->TakeDirectionalDamage(engine::Normalized(collider->GetObject().Position() - center), damage);
        // The receiver was alive before the hit, so a bot that is dead here was killed by this
        // blast.
        if (dynamic_cast<BotCharacterDamagable*>(receiver) && !receiver->IsAlive())
            KilledCharacter.Raise();
    }
}

} // namespace Code::Logic
