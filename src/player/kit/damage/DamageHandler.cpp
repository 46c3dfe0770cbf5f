/*
 * Records the latest hit, tells the attacking player's crosshair about it, and works out how much
 * of a raw damage value gets through. No health is taken here: a class that keeps health calls
 * this TakeDamage and then subtracts what CalcDamage returns.
 */
#include "player/kit/damage/DamageHandler.h"

#include "engine/scene/Fields.h"
#include "player/character/PlayerCharacter.h"
#include "player/kit/hud/HudElements.h"
#include "player/kit/input/GameSettings.h"
#include "player/kit/utils/GWKMath.h"

namespace Gunwright {

void DamageHandler::TakeDamage(const DamageInfo& info) {
    _lastDamage = info;
    // The cast gives null for an owner that is not a player character, so no other attacker gets
    // an indicator.
    const auto* player = dynamic_cast<PlayerCharacter*>(info.owner.Get());
    if (!player || !player->Hud())
        return;
    const EDamageIndication shown = GameSettings::Of(GetEngine()).DamageIndication;
    if (shown == EDamageIndication::ForAll || (shown == EDamageIndication::OnlyCharacters && IsNPC()))
        player->Hud()->GetCrosshair().ShowDamageIndicator();
}

int DamageHandler::CalcDamage(float value) const {
    constexpr std::array Hardness{1.0f, 0.8f, 0.65f, 0.5f, 0.35f};
    // A value of 40 against Medium armour with a modifier of 1.5 gives 40 * 0.65 * 1.5 = 39.
    return GWKMath::RoundToInt(value * Hardness.at(static_cast<std::size_t>(_armorType)) *
                               DamageModifierByDifficulty());
}

void DamageHandler::Describe(engine::Fields& fields) {
    fields("armorType", _armorType);
    fields("surfaceType", _surfaceType);
}

float DamageHandler::ByDifficulty(const std::array<float, 5>& modifiers) const {
    const auto level = static_cast<std::size_t>(GameSettings::Of(GetEngine()).DifficultyLevel);
    // A level beyond the table gives 1, which leaves a multiplied value as it was.
    return level < modifiers.size() ? modifiers[level] : 1;
}

} // namespace Gunwright
