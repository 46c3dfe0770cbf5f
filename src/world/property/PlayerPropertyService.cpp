/*
 * Keeps the player's plot and house in step with a property record held by reference. A plot
 * arrives either through OnResidentialPlotOwned or, by its recorded ID, through
 * InitializeOwnedProperty, which also rebuilds the recorded house. BuildHouse needs that plot: it
 * removes the old house, clears the ground, creates the new one and then updates the record and
 * the navigation mesh.
 */
#include "world/property/PlayerPropertyService.h"

#include "actors/navigation/BakingNavMeshService.h"
#include "engine/core/Log.h"
#include "engine/physics/Physics.h"
#include "frame/factories/BuildingsFactory.h"
#include "frame/helpers/LoggerHelper.h"
#include "world/property/ResidentialPlot.h"

namespace Code::Logic {

PlayerPropertyService::PlayerPropertyService(Data::PlayerPropertyData& playerPropertyData,
                                             Infrastructure::IBuildingsFactory& buildingsFactory,
                                             IBakingNavMeshService& bakingNavMeshService)
    : _data(playerPropertyData), _buildingsFactory(buildingsFactory), _bakingNavMeshService(bakingNavMeshService) {}

void PlayerPropertyService::OnResidentialPlotOwned(ResidentialPlot& residentialPlot) {
    engine::log::Info("OnResidentialPlotOwned");
    // Set before the event is raised, so a listener can call BuildHouse straight away.
    _residentialPlotOwned = residentialPlot;
    ResidentialPlotOwned.Raise();
}

// The ID is taken by value because InitializeOwnedProperty passes the record's own BuildingID,
// which RemoveHouse clears before the ID is used.
void PlayerPropertyService::BuildHouse(std::string id) {
    // The record outlives the map, so a house that it names may not be standing.
    if (AlreadyHasBuilding(id) && _building)
        return;
    RemoveHouse();
    if (!_residentialPlotOwned) {
        Helpers::LoggerHelper::LogWarning("PlayerPropertyService", "Residential plot is null");
        return;
    }

    // Runs before the house is created, so the overlap test cannot pick up the new house.
    ClearPlotArea();
    const engine::Object& plot = _residentialPlotOwned->GetObject();
    _building = _buildingsFactory.CreateBuilding(id, plot.Position(), plot.Rotation());
    // If the factory returns nothing, the record stays as RemoveHouse left it: no building and an
    // empty ID.
    if (!_building)
        return;
    _residentialPlotOwned->AddBuilding(*_building);
    _data.BuildingID = std::move(id);
    _data.HasBuilding = true;
    // Comes last so that the bake is asked for with the new house already in place.
    _bakingNavMeshService.BakeSurfaceAsync();
}

void PlayerPropertyService::InitializeOwnedProperty(const std::vector<ResidentialPlot*>& allResidentialPlots) {
    // The search result counts only if the record says there is a plot. Without a match, a plot
    // that was set earlier is kept.
    if (const auto plot = std::ranges::find(allResidentialPlots, _data.PlotID, &ResidentialPlot::PlotID);
        _data.HasPlot && plot != allResidentialPlots.end())
        _residentialPlotOwned = *plot;
    if (!_residentialPlotOwned)
        return;
    _residentialPlotOwned->SetOwner(_data.PlayerID, _data.PlayerID);
    if (_data.HasBuilding)
        BuildHouse(_data.BuildingID);
}

void PlayerPropertyService::RemovePlotProperty() {
    // The exchange empties the member first, and the plot drops its reference before RemoveHouse
    // destroys the object.
    if (ResidentialPlot* plot = std::exchange(_residentialPlotOwned, nullptr)) {
        plot->RemoveBuilding();
        plot->RemoveOwner();
    }
    RemoveHouse();
}

void PlayerPropertyService::RemoveHouse() {
    if (engine::Object* house = std::exchange(_building, nullptr))
        house->Destroy();
    _data.HasBuilding = false;
    _data.BuildingID.clear();
}

void PlayerPropertyService::ClearPlotArea() const {
    const engine::Object& area = _residentialPlotOwned->ObjectsDetector();
    // The box is given by half its size: a detector scaled to 10, 4, 10 yields 5, 2, 5. Its centre
    // comes from the detector but its rotation from the plot itself.
    const auto colliders = area.GetEngine().Get<engine::Physics>().OverlapBox(
        area.Position(), area.LocalScale() / 2.0f, _residentialPlotOwned->GetObject().Rotation(),
        engine::LayerMask::All());
    for (const engine::Collider* collider : colliders)
        if (auto* placed = collider->GetObject().Get<IPlaceableObject>())
            placed->Remove();
}

} // namespace Code::Logic
