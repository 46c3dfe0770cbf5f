/*
 * Lets the bot's character react to the killing hit first, then raises the shared death event
 * through `OnDie`.
 */
#include "player/damage/BotCharacterDamagable.h"

#include "engine/scene/Fields.h"

namespace Code::Logic {

void BotCharacterDamagable::Describe(engine::Fields& fields) {
    Damagable::Describe(fields);
    fields.OrOwn("_botCharacter", _botCharacter);
}

void BotCharacterDamagable::OnKillingHit(engine::Vec3 direction) {
    _botCharacter->OnDied(direction);
    OnDie();
}

} // namespace Code::Logic
