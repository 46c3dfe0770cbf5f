/*
 * Declares the canvas that gathers the side window buttons, popups and counters, and gives other
 * code access to them. The parts are references filled in by Describe, and the getters dereference
 * them unchecked, so they may be used only after the fields are bound. Construct then passes the
 * services on to the parts that need them.
 */
#pragma once

#include "ui/hud/PersistentCanvas.h"

namespace Code::Infrastructure {
class GameStateMachine;
}
namespace Code::Services {
class IAdsService;
class IIndicatorEventSender;
class IMapCleanupService;
class ISavePersistentObjectsService;
} // namespace Code::Services

namespace Code::UI {

// These types are only declared here, so code that calls into what a getter returns must include
// that type's own header.
class FailedAdUI;
class InventoryActionsUI;
class ISideWindowService;
class IUIFactory;
class LSideWindowsUIRoot;
class OpenCloseWindowButton;
class QuitMapUI;
class SaveProgressUI;

/// The canvas of the side windows and their buttons, the in-map menu, the popups and the money counter.
class GameWindowsCanvas final : public PersistentCanvas {
public:
    // Call it once the fields are bound and before any separate call to Initialize.
    void Construct(ISideWindowService& windowService, Services::ISavePersistentObjectsService& saveService,
                   Infrastructure::GameStateMachine& gameStateMachine, Services::IAdsService& adsService,
                   Services::IMapCleanupService& mapCleanupService, IUIFactory& uiFactory,
                   Services::IIndicatorEventSender& questsNotificationEventSender);
    /// Adds a quest badge, hidden until the sender shows it. `Construct` has added one already.
    void Initialize(Services::IIndicatorEventSender& questsNotificationEventSender);

    // Switches only this panel, while the inherited Show and Hide act on the whole canvas.
    void ShowRSideButtons() { _rSideButtonsPanel->SetActive(true); }
    void HideRSideButtons() { _rSideButtonsPanel->SetActive(false); }

    LSideWindowsUIRoot& GetLSideWindowsUIRoot() const { return *_lSideWindowsUIRoot; }
    InventoryActionsUI& GetInventoryActionsUI() const { return *_inventoryActionsUI; }
    OpenCloseWindowButton& InventoryButton() const { return *_inventoryButton; }
    FailedAdUI& GetFailedAdUI() const { return *_failedAdUI; }
    engine::Object& CurrencyCountersRoot() const { return *_currencyCountersRoot; }
    // The same object under which Initialize creates its badges.
    engine::Object& QuestsIndicatorRoot() const { return *_questsNotificationRoot; }

    void Describe(engine::Fields& fields) override;

private:
    engine::Ref<LSideWindowsUIRoot> _lSideWindowsUIRoot;
    engine::Ref<InventoryActionsUI> _inventoryActionsUI;
    engine::Ref<OpenCloseWindowButton> _inventoryButton;
    engine::Ref<OpenCloseWindowButton> _questButton;
    engine::Ref<SaveProgressUI> _saveProgressUI;
    engine::Ref<QuitMapUI> _quitMapUI;
    engine::Ref<FailedAdUI> _failedAdUI;
    engine::Ref<engine::Object> _rSideButtonsPanel;
    engine::Ref<engine::Object> _currencyCountersRoot;
    engine::Ref<engine::Object> _questsNotificationRoot;
    // Null until Construct, and not owned, so the factory must outlive every call to Initialize.
    IUIFactory* _uiFactory = nullptr;
};

} // namespace Code::UI
