/*
 * Shows a plot's number and owner, and lets the player take the plot while it is vacant. Both
 * Start and the plot's Initialized event attempt the setup, and the first attempt that finds the
 * plot ready does it. A purchase is written to the plot, then to the shared player data, and is
 * then reported to the property service.
 */
#include "ui/property/PlotInfoUI.h"

#include "engine/scene/Container.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Text.h"
#include "ui/elements/WorldButton.h"
#include "world/property/PlayerPropertyService.h"
#include "world/property/ResidentialPlot.h"

namespace Code::UI {

void PlotInfoUI::Construct(Data::PlayerPropertyData& playerPropertyData,
                           Logic::IPlayerPropertyService* playerPropertyService) {
    _playerPropertyData = &playerPropertyData;
    _playerPropertyService = playerPropertyService;
}

void PlotInfoUI::Describe(engine::Fields& fields) {
    fields.OrOwn("_residentialPlot", _residentialPlot);
    fields.Required("_buyButton", _buyButton);
    fields.Required("_ownerName", _ownerName);
    fields.Required("_plotName", _plotName);
    fields.Required("_alreadyHasPlotText", _alreadyHasPlotText);
    fields.Required("_houseIcon", _houseIcon);
}

void PlotInfoUI::Inject(engine::Container& container) {
    container.Call(*this, &PlotInfoUI::Construct);
}

void PlotInfoUI::OnEnable() {
    KeepWhileEnabled(_residentialPlot->ChangedOwner.Subscribe([this] { UpdateOwner(); }));
    KeepWhileEnabled(_residentialPlot->Initialized.Subscribe([this] { Initialize(); }));
}

void PlotInfoUI::Start() {
    Initialize();
    UpdateOwner();
}

void PlotInfoUI::Initialize() {
    // The plot is tested first, so the flag is set only when the setup really runs. Were it set by
    // a Start that came too early, the later Initialized event would be ignored.
    if (!_residentialPlot->IsInitialized() || std::exchange(_isInitialized, true))
        return;
    _buyButton->RemoveListeners();
    if (!IsPlayersPlot())
        _buyButton->AddListener([this] { OnBuyButtonClick(); });
    _plotName->SetText("#" + _residentialPlot->PlotID());
}

void PlotInfoUI::UpdateOwner() {
    const bool vacant = !_residentialPlot->IsOwned();
    _buyButton->GetObject().SetActive(vacant);
    _houseIcon->SetActive(vacant);
    _ownerName->SetText(vacant ? "Vacant" : _residentialPlot->OwnerName());
}

bool PlotInfoUI::IsPlayersPlot() const {
    // The stored plot id counts only while HasPlot is set.
    return _playerPropertyData->HasPlot && _playerPropertyData->PlotID == _residentialPlot->PlotID();
}

void PlotInfoUI::OnBuyButtonClick() {
    // The listener added while the plot was vacant stays after the purchase, so ownership is
    // checked again here.
    if (IsPlayersPlot())
        return;
    if (_playerPropertyData->HasPlot) {
        // Ends the earlier warning so that it cannot hide the text too soon: after clicks at 0 and
        // 3 seconds the text stays until 7, not 4.
        _warningLifetime.Stop();
        _warningLifetime = StartRoutine(ShowWarning());
        return;
    }
    _residentialPlot->SetOwner(_playerPropertyData->PlayerID, _playerPropertyData->PlayerID);
    // Recorded before the service is told, so code reacting to that call finds HasPlot already
    // set.
    UpdatePlayerData();
    if (_playerPropertyService)
        _playerPropertyService->OnResidentialPlotOwned(*_residentialPlot);
}

void PlotInfoUI::UpdatePlayerData() {
    _playerPropertyData->HasPlot = true;
    _playerPropertyData->PlotID = _residentialPlot->PlotID();
}

engine::Routine PlotInfoUI::ShowWarning() {
    constexpr float WarningSeconds = 4;
    _alreadyHasPlotText->SetActive(true);
    co_await engine::Seconds(WarningSeconds);
    _alreadyHasPlotText->SetActive(false);
}

} // namespace Code::UI
