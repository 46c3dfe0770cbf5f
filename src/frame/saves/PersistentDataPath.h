#pragma once

#include <string>

namespace Code::Services {

/// The names of the save files in the data folder.
struct PersistentDataPath {
    static std::string SavedMapDataPath(const std::string& sceneName) { return "/" + sceneName + "_SavedMapData.json"; }

    static constexpr auto ConsumablesDataPath = "/ConsumablesData.json";
    static constexpr auto QuestsProgressDataPath = "/QuestsData.json";
    static constexpr auto IndicatorsDataPath = "/IndicatorsData.json";

    // An older layout, named after the start-up scene. These are only ever deleted.
    static constexpr auto MapsDataPath = "/MapsData.json";
    static constexpr auto BuildingsDataPath = "/Bootstrap_BuildingsData.json";
    static constexpr auto PlayerVehiclesDataPath = "/Bootstrap_PlayerVehiclesData.json";
    static constexpr auto BotVehiclesDataPath = "/Bootstrap_BotVehiclesData.json";
    static constexpr auto InteriorDataPath = "/Bootstrap_InteriorData.json";
    static constexpr auto BotCharactersDataPath = "/Bootstrap_BotCharactersData.json";
};

} // namespace Code::Services
