#pragma once

#include "frame/saves/SavedMapData.h"

namespace engine {
class Engine;
class Object;
} // namespace engine

namespace Code::Infrastructure {
class IGameFactory;
}

namespace Code::Services {

class IInventorySpawningService;
class IPersistentDataService;

/// Keeps the current map's record, counts watched ads into it, and writes it when the player saves.
class ISavePersistentObjectsService {
public:
    virtual ~ISavePersistentObjectsService() = default;

    /// Null from a save until the next map starts.
    virtual const Data::SavedMapData* SavedMapData() const = 0;
    /// At the start of a map.
    virtual void LoadData() = 0;
    /// Builds the record from the live objects and writes it. False when the file could not be written.
    virtual bool SaveAllData() = 0;
    virtual void AddInventoryRvData(const std::string& id, int rvWatched) = 0;
    virtual void AddInventoryRvWatchedData(const std::string& id) = 0;
};

/// Saves what the spawning service and the game factory have listed, in the file of the active scene.
class SavePersistentObjectsService final : public ISavePersistentObjectsService {
public:
    SavePersistentObjectsService(engine::Engine& engine, IPersistentDataService& persistentDataService,
                                 IInventorySpawningService& inventorySpawningService,
                                 Infrastructure::IGameFactory& gameFactory);

    const Data::SavedMapData* SavedMapData() const override { return _recordIsCurrent ? &_record : nullptr; }
    void LoadData() override;
    bool SaveAllData() override;
    void AddInventoryRvData(const std::string& id, int rvWatched) override { WatchedCount(id) = rvWatched; }
    void AddInventoryRvWatchedData(const std::string& id) override { ++WatchedCount(id); }

    /// Gives the first entry with that local id the object's present pose.
    static void UpdateObjectPersistentDataWithLocalId(std::vector<Data::ObjectPersistentData>& list,
                                                      const engine::Object& object, const std::string& localId);

private:
    int& WatchedCount(const std::string& id);
    std::string Path() const;

    engine::Engine& _engine;
    IPersistentDataService& _persistentDataService;
    IInventorySpawningService& _inventorySpawningService;
    Infrastructure::IGameFactory& _gameFactory;
    /// Its watched ads go on being counted after a save.
    Data::SavedMapData _record;
    bool _recordIsCurrent = false;
};

} // namespace Code::Services
