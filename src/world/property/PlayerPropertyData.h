#pragma once

#include <string>

namespace Code::Data {

/// The player's plot and the house on it. It is never saved.
struct PlayerPropertyData {
    /// Also the name on the plot's sign.
    std::string PlayerID;
    bool HasPlot = false;
    std::string PlotID;
    bool HasBuilding = false;
    std::string BuildingID;
};

} // namespace Code::Data
