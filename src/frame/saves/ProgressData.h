#pragma once

#include "actors/vehicles/VehicleIdType.h"
#include "player/weapons/WeaponType.h"
#include "world/quests/QuestId.h"
#include "world/spawning/InventoryObjectType.h"

#include <string>
#include <vector>

// The records that are kept outside the map saves. `RecordJson.cpp` lists their fields for the files.
namespace Code::Data {

/// The money balance.
struct ConsumablesData {
    float MoneyCount = 0;
};

/// The items and maps whose "new" badge is gone for good.
struct IndicatorsData {
    std::vector<std::string> SpawnedObjectsIds;
    std::vector<std::string> MapsLoadedIds;

    bool HasMapIdInTheList(std::string_view id) const;
    bool HasInventoryObjectIdInTheList(std::string_view id) const;
};

/// How far one quest has come.
struct CommonQuestData {
    Logic::QuestId Id = Logic::QuestId::None;
    int QuestLevel = 0;
    float CurrentCount = 0;
    bool ObtainedReward = false;
};

/// How far the quests have come, and what those that count different things have seen.
struct QuestsProgressData {
    std::vector<CommonQuestData> CommonQuestsData;
    std::vector<Logic::WeaponType> UsedWeaponTypes;
    std::vector<Logic::VehicleIdType> UsedVehiclesTypes;
    std::vector<std::string> SpawnedEnemiesIds;

    /// Null when the quest has not started. The pointer is good until the list next grows.
    CommonQuestData* TryGetCommonQuestData(Logic::QuestId questId);
    /// Null for the kinds whose ids are not remembered: all but enemies.
    std::vector<std::string>* SpawnedObjectsIdsByType(Logic::InventoryObjectType inventoryObjectType);
};

} // namespace Code::Data
