/*
 * Looks things up in the progress records by linear search; the two non-const lookups return
 * pointers into the record, so callers change it in place.
 */
#include "frame/saves/ProgressData.h"

#include "frame/helpers/FindBy.h"

#include <algorithm>

namespace Code::Data {

bool IndicatorsData::HasMapIdInTheList(std::string_view id) const {
    return std::ranges::count(MapsLoadedIds, id) > 0;
}

bool IndicatorsData::HasInventoryObjectIdInTheList(std::string_view id) const {
    return std::ranges::count(SpawnedObjectsIds, id) > 0;
}

CommonQuestData* QuestsProgressData::TryGetCommonQuestData(Logic::QuestId questId) {
    return Helpers::FindBy(CommonQuestsData, &CommonQuestData::Id, questId);
}

// Enemy gets the address of the list even while it is empty.
std::vector<std::string>* QuestsProgressData::SpawnedObjectsIdsByType(Logic::InventoryObjectType inventoryObjectType) {
    return inventoryObjectType == Logic::InventoryObjectType::Enemy ? &SpawnedEnemiesIds : nullptr;
}

} // namespace Code::Data
