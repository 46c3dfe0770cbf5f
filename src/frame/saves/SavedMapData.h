#pragma once

#include "actors/bots/BotCharacterStateType.h"

#include <limits>
#include <string>
#include <vector>

// A map's save. `RecordJson.cpp` lists the fields for the file.
namespace Code::Data {

/// A position, or Euler angles in degrees. What a damaged file leaves out is not a number.
struct Vector3Data {
    static constexpr float Missing = std::numeric_limits<float>::quiet_NaN();

    float X = Missing;
    float Y = Missing;
    float Z = Missing;
};

/// One saved object, with its world pose.
struct ObjectPersistentData {
    /// In the catalogue.
    std::string Id;
    /// Within this map.
    std::string LocalId;
    Vector3Data Position;
    Vector3Data Rotation;
};

/// The saved objects of one kind.
struct SavedObjects {
    std::vector<Data::ObjectPersistentData> ObjectPersistentData;

    void Clear() { ObjectPersistentData.clear(); }
};

using BuildingsData = SavedObjects;
using InteriorData = SavedObjects;
using VehiclesData = SavedObjects;

/// What a saved pedestrian was doing.
struct CharacterBotPersistentData {
    Logic::BotCharacterStateType BotCharacterStateType = Logic::BotCharacterStateType::None;
};

/// The saved pedestrians, as two parallel lists. In a damaged file their lengths may differ.
struct BotCharactersData {
    std::vector<Data::ObjectPersistentData> ObjectPersistentData;
    std::vector<Data::CharacterBotPersistentData> CharacterBotPersistentData;

    void Clear() { *this = {}; }
};

/// How many rewarded ads were watched for one item or weapon.
struct WatchedRvInventoryItem {
    std::string Id;
    int Count = 0;
};

/// The rewarded ads watched in one map.
struct InventoryRewardsData {
    std::vector<WatchedRvInventoryItem> WatchedRvData;
};

/// All that is saved of one map.
struct SavedMapData {
    Data::BuildingsData BuildingsData;
    Data::InteriorData InteriorData;
    VehiclesData PlayerVehiclesData;
    Data::BotCharactersData BotCharactersData;
    VehiclesData BotVehiclesData;
    /// Local time, as "MM/dd/yyyy HH:mm:ss".
    std::string Date;
    bool Saved = false;
    Data::InventoryRewardsData InventoryRewardsData;
};

} // namespace Code::Data
