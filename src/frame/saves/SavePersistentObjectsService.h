#pragma once

#include "frame/saves/SavedMapData.h"

namespace Code::Services {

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

} // namespace Code::Services
