/*
 * Hands the killing hit to the death service, which has dealt with weapon, screens and body by the
 * time `OnDie` raises the shared event. The service must be injected before that hit.
 */
#include "player/damage/PlayerDamagable.h"

#include "engine/scene/Container.h"
#include "player/character/PlayerDeathService.h"

namespace Code::Logic {

void PlayerDamagable::Construct(IPlayerDeathService& playerDeathService) {
    _playerDeathService = playerDeathService;
}

void PlayerDamagable::Inject(engine::Container& container) {
    container.Call(*this, &PlayerDamagable::Construct);
}

void PlayerDamagable::OnKillingHit(engine::Vec3 direction) {
    _playerDeathService->PlayerDieWithRagdoll(direction);
    OnDie();
}

} // namespace Code::Logic
