#pragma once

#include "player/damage/Damagable.h"

namespace Code::Logic {

class IPlayerDeathService;

/// The player's damage receiver, which hands his death to the death service.
class PlayerDamagable final : public Damagable {
public:
    void Construct(IPlayerDeathService& playerDeathService);
    void Inject(engine::Container& container) override;

private:
    void OnKillingHit(engine::Vec3 direction) override;

    engine::Ref<IPlayerDeathService> _playerDeathService;
};

} // namespace Code::Logic
