#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Text;
}

namespace Code::Data {
struct PlayerPropertyData;
}

namespace Code::Logic {
class IPlayerPropertyService;
class ResidentialPlot;
} // namespace Code::Logic

namespace Code::UI {

class WorldButton;

/// The sign on a plot: its number, its owner, and the button that takes it.
class PlotInfoUI final : public engine::Component {
public:
    /// The service may be missing as long as the plot is never initialised.
    void Construct(Data::PlayerPropertyData& playerPropertyData, Logic::IPlayerPropertyService* playerPropertyService);

    void Describe(engine::Fields& fields) override;
    void Inject(engine::Container& container) override;

private:
    void OnEnable() override;
    void Start() override;

    void Initialize();
    void UpdateOwner();
    bool IsPlayersPlot() const;
    void OnBuyButtonClick();
    void UpdatePlayerData();
    engine::Routine ShowWarning();

    Data::PlayerPropertyData* _playerPropertyData = nullptr;
    Logic::IPlayerPropertyService* _playerPropertyService = nullptr;
    engine::Ref<Logic::ResidentialPlot> _residentialPlot;
    engine::Ref<WorldButton> _buyButton;
    engine::Ref<engine::Text> _ownerName;
    engine::Ref<engine::Text> _plotName;
    engine::Ref<engine::Object> _alreadyHasPlotText;
    engine::Ref<engine::Object> _houseIcon;
    engine::RoutineHandle _warningLifetime;
    bool _isInitialized = false;
};

} // namespace Code::UI
