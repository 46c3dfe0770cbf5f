/*
 * Hands the services to the buttons and popups of the canvas, and puts a badge on the quest root.
 * Construct comes first, because it stores the factory that Initialize uses to make the badge. The
 * inventory actions and the failed ad popup receive nothing here and are only handed out by
 * getters.
 */
#include "ui/hud/GameWindowsCanvas.h"

#include "engine/scene/Fields.h"
#include "ui/UIFactory.h"
#include "ui/badges/IndicatorUI.h"
#include "ui/inventory/InventoryActionsUI.h"
#include "ui/popups/FailedAdUI.h"
#include "ui/popups/QuitMapUI.h"
#include "ui/popups/SaveProgressUI.h"
#include "ui/windows/OpenCloseWindowButton.h"
#include "ui/windows/SideWindowService.h"

namespace Code::UI {

void GameWindowsCanvas::Describe(engine::Fields& fields) {
    fields.Required("_lSideWindowsUIRoot", _lSideWindowsUIRoot);
    fields.Required("_inventoryActionsUI", _inventoryActionsUI);
    fields.Required("_inventoryButton", _inventoryButton);
    fields.Required("_questButton", _questButton);
    fields.Required("_saveProgressUI", _saveProgressUI);
    fields.Required("_quitMapUI", _quitMapUI);
    fields.Required("_failedAdUI", _failedAdUI);
    fields.Required("_rSideButtonsPanel", _rSideButtonsPanel);
    fields.Required("_currencyCountersRoot", _currencyCountersRoot);
    fields.Required("_questsNotificationRoot", _questsNotificationRoot);
}

void GameWindowsCanvas::Construct(ISideWindowService& windowService,
                                  Services::ISavePersistentObjectsService& saveService,
                                  Infrastructure::GameStateMachine& gameStateMachine, Services::IAdsService& adsService,
                                  Services::IMapCleanupService& mapCleanupService, IUIFactory& uiFactory,
                                  Services::IIndicatorEventSender& questsNotificationEventSender) {
    // Both buttons get the same window service, as does the quit popup below, so they all act on
    // one set of windows.
    _inventoryButton->Construct(windowService);
    _questButton->Construct(windowService);
    _saveProgressUI->Construct(saveService, adsService);
    _quitMapUI->Construct(gameStateMachine, windowService, mapCleanupService);
    // This must be set before Initialize, which dereferences it without a check.
    _uiFactory = &uiFactory;
    Initialize(questsNotificationEventSender);
}

void GameWindowsCanvas::Initialize(Services::IIndicatorEventSender& questsNotificationEventSender) {
    // The badge is not stored, so a later call cannot reach or replace an earlier one.
    IndicatorUI& badge = _uiFactory->CreateIndicatorUI(*_questsNotificationRoot);
    badge.Initialize(questsNotificationEventSender);
    badge.Hide();
}

} // namespace Code::UI
