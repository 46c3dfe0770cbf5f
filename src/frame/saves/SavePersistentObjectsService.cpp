/*
 * Gathers the live objects of a map into a record for the active scene's file, and keeps the
 * record loaded at the map's start for others to read. LoadData fills `_record`; ad counts are
 * then added to it in memory and reach the disk only through SaveAllData. SaveAllData fills a
 * separate record read from the file, takes nothing but the ad counts from `_record`, and writes
 * the result.
 */
#include "frame/saves/SavePersistentObjectsService.h"

#include "actors/bots/NpcBotCharacter.h"
#include "engine/scene/Engine.h"
#include "frame/factories/GameFactory.h"
#include "frame/helpers/FindBy.h"
#include "frame/saves/Converters.h"
#include "frame/saves/JSONDataService.h"
#include "world/objects/PlacedObject.h"
#include "world/spawning/InventorySpawningService.h"

#include <fmt/chrono.h>

namespace Code::Services {

using Data::ObjectPersistentData;
using Helpers::FindBy;
using Helpers::Vector3Converter;

namespace {

using Entries = std::vector<ObjectPersistentData>;
using PersistentObjects = IInventorySpawningService::PersistentObjects;

/// The objects that are not gone, and will not be at the end of this frame.
PersistentObjects Live(PersistentObjects objects) {
    // The list arrives by value, so pruning shortens this copy and not the owner's list.
    Logic::PruneRemoved(objects);
    return objects;
}

// Compares each candidate with the entries written so far for this kind. The bound keeps the loop
// finite: at most 21 ids are generated, and the last of them is returned without a comparison.
std::string NewLocalId(std::string_view prefix, const Entries& written, engine::Rng& random) {
    constexpr int MostRetries = 20;
    std::string id = Helpers::UniqueId::GenerateId(prefix, random);
    for (int retry = 0; retry < MostRetries && FindBy(written, &ObjectPersistentData::LocalId, id); ++retry)
        id = Helpers::UniqueId::GenerateId(prefix, random);
    return id;
}

void NotePose(ObjectPersistentData& entry, const engine::Object& object) {
    entry.Position = Vector3Converter::GetVector3Data(object.Position());
    entry.Rotation = Vector3Converter::GetVector3Data(engine::EulerAngles(object.Rotation()));
}

/// An object that has never been saved is given the local id that it keeps from now on.
Entries EntriesOf(const PersistentObjects& objects, std::string_view prefix, engine::Rng& random) {
    Entries entries;
    for (Logic::IPersistentObject* object : Live(objects)) {
        // "None" marks an object without a local id. The new id is set on the object before the
        // entry copies it, so the next save finds it there and reuses it.
        if (object->LocalId() == "None")
            object->SetLocalId(NewLocalId(prefix, entries, random));
        // The new entry's pose is NaN until NotePose fills it in.
        NotePose(entries.emplace_back(object->Id(), object->LocalId()), *object->GameObject());
    }
    return entries;
}

Data::BotCharactersData BotCharactersOf(const PersistentObjects& bots, engine::Rng& random) {
    Data::BotCharactersData data{.ObjectPersistentData = EntriesOf(bots, "BotCharacter", random)};
    // Walks the bots in the same order as EntriesOf, so that index i means the same bot in both
    // lists. A bot without the component adds None instead of being skipped: if the second of
    // three lacks it, there are still three states.
    for (const Logic::IPersistentObject* bot : Live(bots)) {
        const auto* pedestrian = bot->GameObject()->Get<Logic::NpcBotCharacter>();
        data.CharacterBotPersistentData.push_back(
            {pedestrian ? pedestrian->CurrentStateType() : Logic::BotCharacterStateType::None});
    }
    return data;
}

} // namespace

SavePersistentObjectsService::SavePersistentObjectsService(engine::Engine& engine,
                                                           IPersistentDataService& persistentDataService,
                                                           IInventorySpawningService& inventorySpawningService,
                                                           Infrastructure::IGameFactory& gameFactory)
    : _engine(engine), _persistentDataService(persistentDataService),
      _inventorySpawningService(inventorySpawningService), _gameFactory(gameFactory) {}

void SavePersistentObjectsService::LoadData() {
    // When LoadedData says no, the file is not read and an empty record with Saved false is used.
    // Either way the old `_record` is replaced, along with ad counts that were not saved.
    _record = _persistentDataService.LoadedData() ? _persistentDataService.LoadData<Data::SavedMapData>(Path())
                                                  : Data::SavedMapData();
    _recordIsCurrent = true;
}

bool SavePersistentObjectsService::SaveAllData() {
    const IInventorySpawningService& spawned = _inventorySpawningService;
    engine::Rng& random = _engine.Random();
    // Reading first lets the store set a damaged file aside instead of overwriting it.
    auto record = _persistentDataService.LoadData<Data::SavedMapData>(Path());
    // Each list is replaced whole, so objects that have gone since the last save drop out of the
    // file.
    record.BuildingsData = {EntriesOf(spawned.PersistentBuildings(), "Building", random)};
    record.InteriorData = {EntriesOf(spawned.PersistentInterior(), "Interior", random)};
    record.PlayerVehiclesData = {EntriesOf(spawned.PersistentPlayerVehicles(), "PlayerVehicle", random)};
    record.BotVehiclesData = {EntriesOf(_gameFactory.PersistentBotVehicles(), "BotVehicle", random)};
    record.BotCharactersData = BotCharactersOf(spawned.PersistentBotCharacters(), random);
    // The file's counts date from the last save, while `_record` has gone on counting since;
    // without this line the newer ones would not be written.
    record.InventoryRewardsData = _record.InventoryRewardsData;
    record.Date = Helpers::DateConverter::ConvertDateToString(fmt::localtime(std::time(nullptr)));
    record.Saved = true;
    // A failed write leaves `_record` and its flag untouched, so SavedMapData answers as before.
    if (!_persistentDataService.SaveData(Path(), record))
        return false;
    // `_record` still lists the objects as they were loaded, which no longer matches the file.
    _recordIsCurrent = false;
    return true;
}

void SavePersistentObjectsService::UpdateObjectPersistentDataWithLocalId(Entries& list, const engine::Object& object,
                                                                         const std::string& localId) {
    // An unknown local id changes nothing; no entry is added.
    if (ObjectPersistentData* entry = FindBy(list, &ObjectPersistentData::LocalId, localId))
        NotePose(*entry, object);
}

// An unseen id is added with 0, so its first watched ad makes 1. The reference points into the
// vector and holds only until another id is added.
int& SavePersistentObjectsService::WatchedCount(const std::string& id) {
    auto& watched = _record.InventoryRewardsData.WatchedRvData;
    Data::WatchedRvInventoryItem* item = FindBy(watched, &Data::WatchedRvInventoryItem::Id, id);
    return item ? item->Count : watched.emplace_back(id, 0).Count;
}

// Worked out anew on each call, so loading and saving must happen while the map's own scene is
// active.
std::string SavePersistentObjectsService::Path() const {
    return PersistentDataPath::SavedMapDataPath(_engine.GetScene().ActiveName());
}

} // namespace Code::Services
