#pragma once

namespace Code::Logic {

/// The kinds of quest. Save files hold the values, analytics events the names.
enum class QuestId {
    None,
    SpawnCharacters,
    KillCharacters,
    UseWeapons,
    UseVehicles,
    DestroyVehicles,
    ReachHeight,
    SpawnBuildings,
    SpawnInterior,
    SpawnEnemies,
    SaveGame,
};

} // namespace Code::Logic
