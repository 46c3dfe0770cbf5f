#pragma once

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "world/property/PlayerPropertyData.h"

namespace engine {
class Object;
}

namespace Code::Infrastructure {
class IBuildingsFactory;
}

namespace Code::Logic {

class IBakingNavMeshService;
class ResidentialPlot;

/// The player's one plot and its one house. The game binds none, so its plots stay vacant.
class IPlayerPropertyService {
public:
    virtual ~IPlayerPropertyService() = default;

    engine::Event<> ResidentialPlotOwned;

    virtual const Data::PlayerPropertyData& PlayerPropertyData() const = 0;
    virtual void OnResidentialPlotOwned(ResidentialPlot& residentialPlot) = 0;
    /// Replaces any other house. Without a plot nothing is built.
    virtual void BuildHouse(std::string id) = 0;
};

/// Builds and pulls down the house, and keeps the record up with it.
class PlayerPropertyService final : public IPlayerPropertyService {
public:
    PlayerPropertyService(Data::PlayerPropertyData& playerPropertyData,
                          Infrastructure::IBuildingsFactory& buildingsFactory,
                          IBakingNavMeshService& bakingNavMeshService);

    const Data::PlayerPropertyData& PlayerPropertyData() const override { return _data; }
    void OnResidentialPlotOwned(ResidentialPlot& residentialPlot) override;
    void BuildHouse(std::string id) override;

    /// Gives the player back the plot and the house that the record names.
    void InitializeOwnedProperty(const std::vector<ResidentialPlot*>& allResidentialPlots);
    void RemovePlotProperty();
    void RemoveHouse();
    bool AlreadyHasBuilding(std::string_view id) const { return _data.HasBuilding && _data.BuildingID == id; }
    bool AlreadyHasBuilding() const { return _data.HasBuilding; }

private:
    void ClearPlotArea() const;

    Data::PlayerPropertyData& _data;
    Infrastructure::IBuildingsFactory& _buildingsFactory;
    IBakingNavMeshService& _bakingNavMeshService;
    engine::Ref<ResidentialPlot> _residentialPlotOwned;
    engine::Ref<engine::Object> _building;
};

} // namespace Code::Logic
