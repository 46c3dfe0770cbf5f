/*
 * Holds the state of one plot: its ID, its owner and a reference to its building. The Initialize
 * overloads build on each other and on SetOwner, so a plot set up with an owner also raises
 * ChangedOwner.
 */
#include "world/property/ResidentialPlot.h"

#include "engine/scene/Fields.h"

namespace Code::Logic {

void PlotSpawnPoint::Describe(engine::Fields& fields) {
    fields("Id", Id);
}

void ResidentialPlot::Initialize(std::string plotID) {
    _plotID = std::move(plotID);
    // Clears only the flag; the owner's ID and name are left as they are.
    _isOwned = false;
    _isInitialized = true;
}

void ResidentialPlot::Initialize(std::string plotID, std::string ownerID, std::string ownerName) {
    _plotID = std::move(plotID);
    // Raises ChangedOwner before the plot is marked as initialised.
    SetOwner(std::move(ownerID), std::move(ownerName));
    _isInitialized = true;
}

void ResidentialPlot::Initialize(std::string plotID, std::string ownerID, std::string ownerName,
                                 engine::Object& building) {
    Initialize(std::move(plotID), std::move(ownerID), std::move(ownerName));
    AddBuilding(building);
    // Raised last, when owner, building and flag are all set.
    Initialized.Raise();
}

void ResidentialPlot::SetOwner(std::string ownerID, std::string ownerName) {
    _ownerID = std::move(ownerID);
    SetOwner(std::move(ownerName));
}

// Changes the name alone and keeps the owner ID already stored.
void ResidentialPlot::SetOwner(std::string ownerName) {
    _ownerName = std::move(ownerName);
    _isOwned = true;
    ChangedOwner.Raise();
}

void ResidentialPlot::RemoveOwner() {
    _isOwned = false;
    _ownerID.clear();
    _ownerName.clear();
}

void ResidentialPlot::AddBuilding(engine::Object& building) {
    _building = building;
}

void ResidentialPlot::Describe(engine::Fields& fields) {
    fields.Required("_objectsDetector", _objectsDetector);
}

} // namespace Code::Logic
