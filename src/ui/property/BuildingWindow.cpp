/*
 * Drives the choice of a house. Initialize gives the tiles their building ids and wires the
 * clicks, so Construct must have stored the services before it. Clicking a tile selects it and
 * brings up the panel with the actions, and building passes the selected tile's id to the property
 * service.
 */
#include "ui/property/BuildingWindow.h"

#include "engine/scene/Fields.h"
#include "engine/ui/Button.h"
#include "frame/helpers/LoggerHelper.h"
#include "frame/staticdata/StaticDataService.h"
#include "ui/windows/SideWindowService.h"
#include "world/property/PlayerPropertyService.h"

#include <fmt/format.h>

namespace Code::UI {

void BuildingWindow::Construct(Services::IStaticDataService& staticDataService,
                               Logic::IPlayerPropertyService& playerPropertyService,
                               ISideWindowService& windowService) {
    _staticDataService = &staticDataService;
    _playerPropertyService = &playerPropertyService;
    _windowService = &windowService;
}

void BuildingWindow::Initialize() {
    InitializeTiles();
    Keep(_buildButton->OnClick.Subscribe([this] { BuildButtonClick(); }));
    Keep(_cancelButton->OnClick.Subscribe([this] { CancelButtonClick(); }));
    Keep(_closeButton->OnClick.Subscribe([this] { CloseButtonClick(); }));
    Keep(_playerPropertyService->ResidentialPlotOwned.Subscribe([this] { UpdateBlockedPanel(); }));
}

void BuildingWindow::OnOpened() {
    // Read anew at each opening, while the ResidentialPlotOwned subscription covers a plot taken
    // with the window already open.
    UpdateBlockedPanel();
    GetObject().SetActive(true);
    _isOpened = true;
}

void BuildingWindow::OnClosed() {
    GetObject().SetActive(false);
    _isOpened = false;
}

void BuildingWindow::Describe(engine::Fields& fields) {
    fields("_items", _items);
    fields.Required("_applyCancelPanel", _applyCancelPanel);
    fields.Required("_blockedPanel", _blockedPanel);
    fields.Required("_buildButton", _buildButton);
    fields.Required("_cancelButton", _cancelButton);
    fields.Required("_closeButton", _closeButton);
}

void BuildingWindow::InitializeTiles() {
    const auto& buildings = _staticDataService->BuildingsStaticData().BuildingDatas;
    // Stops at the shorter list: with 5 tiles and 3 buildings, tiles 3 and 4 get neither an id nor
    // a click handler.
    for (std::size_t index = 0; index < std::min(_items.size(), buildings.size()); ++index) {
        _items[index]->SetId(buildings[index].ID);
        auto* button = _items[index]->GetObject().Get<engine::Button>();
        if (!button) {
            Helpers::LoggerHelper::LogError("BuildingWindow",
                                            fmt::format(" BuildingItem({}): Button component not found", index));
            continue;
        }
        // The id is copied into the handler, which runs long after the loop, so each tile keeps
        // its own building.
        Keep(button->OnClick.Subscribe([this, id = buildings[index].ID] {
            _selectorUI.Select(id);
            OnSelectedBuildingItem();
        }));
    }
}

void BuildingWindow::UpdateBlockedPanel() {
    _blockedPanel->SetActive(!_playerPropertyService->PlayerPropertyData().HasPlot);
}

void BuildingWindow::BuildButtonClick() {
    HideActionsPanel();
    CloseButtonClick();
    // OnClosed leaves the selection alone, so the tile can still be read after closing. With
    // nothing selected, nothing is built.
    if (const SelectableItemUI* tile = _selectorUI.SelectedItem())
        _playerPropertyService->BuildHouse(tile->Id());
}

void BuildingWindow::CancelButtonClick() {
    // Drops the choice along with the panel, because BuildButtonClick goes by the selection and
    // would otherwise still find the cancelled tile.
    _selectorUI.Deselect();
    HideActionsPanel();
}

void BuildingWindow::CloseButtonClick() {
    _windowService->CloseWindow(Id());
}

} // namespace Code::UI
