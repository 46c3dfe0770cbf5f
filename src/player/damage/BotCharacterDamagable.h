#pragma once

#include "player/damage/Damagable.h"

namespace Code::Logic {

/// A bot's side of its own death.
class IMortalCharacter {
public:
    virtual ~IMortalCharacter() = default;

    virtual void OnDied(engine::Vec3 attackDirection) = 0;
};

/// The damage receiver of pedestrians and fighters: whoever kills one of these has killed a character.
class BotCharacterDamagable final : public Damagable {
public:
    void Describe(engine::Fields& fields) override;

private:
    void OnKillingHit(engine::Vec3 direction) override;

    engine::Ref<IMortalCharacter> _botCharacter;
};

} // namespace Code::Logic
