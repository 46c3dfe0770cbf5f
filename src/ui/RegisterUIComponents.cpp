#include "frame/GameComponents.h"

#include "engine/scene/Registry.h"
#include "ui/badges/IndicatorUI.h"
#include "ui/elements/ButtonExtended.h"
#include "ui/elements/WorldButton.h"
#include "ui/hud/ConsumableUI.h"
#include "ui/hud/Crosshair.h"
#include "ui/hud/GameWindowsCanvas.h"
#include "ui/hud/HealthBarUI.h"
#include "ui/hud/InteractionsUI.h"
#include "ui/hud/JoystickCanvas.h"
#include "ui/hud/JumpButton.h"
#include "ui/hud/PlayerControlCanvas.h"
#include "ui/hud/PlayerDeathScreen.h"
#include "ui/inventory/InventoryActionsUI.h"
#include "ui/inventory/InventoryItemUI.h"
#include "ui/inventory/InventoryTabButton.h"
#include "ui/inventory/InventoryTiles.h"
#include "ui/inventory/InventoryWindow.h"
#include "ui/machinery/CraneInputUI.h"
#include "ui/machinery/DiggerInputUI.h"
#include "ui/menu/LoadScreenUI.h"
#include "ui/menu/MapItemUI.h"
#include "ui/menu/MenuCanvas.h"
#include "ui/menu/PlayScreenUI.h"
#include "ui/popups/AdTimerPopup.h"
#include "ui/popups/FailedAdUI.h"
#include "ui/popups/LevelMenuPanel.h"
#include "ui/popups/QuitMapUI.h"
#include "ui/popups/SaveProgressUI.h"
#include "ui/property/BuildingWindow.h"
#include "ui/property/PlotInfoUI.h"
#include "ui/quests/QuestInfoUI.h"
#include "ui/quests/QuestsWindow.h"
#include "ui/vehicles/AircraftInputUI.h"
#include "ui/vehicles/CarInputUI.h"
#include "ui/weapons/GravityGunUI.h"
#include "ui/weapons/WeaponBottomButton.h"
#include "ui/weapons/WeaponButtonsBottomUI.h"
#include "ui/weapons/WeaponUI.h"
#include "ui/windows/OpenCloseWindowButton.h"
#include "ui/windows/WindowBase.h"

namespace Code {

void RegisterUIComponents(engine::Registry& registry) {
    registry.Add<UI::AdTimerPopup>();
    registry.Add<UI::BuildingItemUI>();
    registry.Add<UI::BuildingWindow>();
    registry.Add<UI::ButtonExtended>();
    registry.Add<UI::ConsumableUI>();
    registry.Add<UI::Crosshair>();
    registry.Add<UI::FailedAdUI>();
    registry.Add<UI::GameWindowsCanvas>();
    registry.Add<UI::GravityGunUI>();
    registry.Add<UI::HealthBarUI>();
    registry.Add<UI::IndicatorUI>();
    registry.Add<UI::InteractionButton>();
    registry.Add<UI::InteractionsUI>();
    registry.Add<UI::InventoryActionsUI>();
    registry.Add<UI::InventoryItemUI>();
    registry.Add<UI::InventoryTabButton>();
    registry.Add<UI::InventoryTiles>();
    registry.Add<UI::InventoryWindow>();
    registry.Add<UI::JoystickCanvas>();
    registry.Add<UI::JumpButton>();
    registry.Add<UI::LSideWindowsUIRoot>();
    registry.Add<UI::LevelMenuPanel>();
    registry.Add<UI::LoadScreenUI>();
    registry.Add<UI::MapItemUI>();
    registry.Add<UI::MenuCanvas>();
    registry.Add<UI::MenuMainScreenUI>();
    registry.Add<UI::OpenCloseWindowButton>();
    registry.Add<UI::PlayScreenUI>();
    registry.Add<UI::PlayerControlCanvas>();
    registry.Add<UI::PlayerDeathScreen>();
    registry.Add<UI::PlotInfoUI>();
    registry.Add<UI::QuestInfoUI>();
    registry.Add<UI::QuestsWindow>();
    registry.Add<UI::QuitMapUI>();
    registry.Add<UI::SaveItemUI>();
    registry.Add<UI::SaveProgressUI>();
    registry.Add<UI::WeaponBottomButton>();
    registry.Add<UI::WeaponButtonsBottomUI>();
    registry.Add<UI::WeaponUI>();
    registry.Add<UI::WorldButton>();
    registry.Add<UI::CarInputUI, UI::HelicopterInputUI, UI::AirplaneInputUI>();
    registry.Add<UI::CraneInputUI, UI::ExcavatorInputUI, UI::MiniLoaderInputUI>();
}

} // namespace Code
