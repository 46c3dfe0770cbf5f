/*
 * Makes the confirm button the way back to the menu: the side window is closed and the map cleaned
 * up before the state machine is told to load the menu scene.
 */
#include "ui/popups/QuitMapUI.h"

#include "engine/scene/Fields.h"
#include "engine/ui/Button.h"
#include "frame/startup/SceneLoader.h"
#include "frame/states/GameStateMachine.h"
#include "ui/windows/SideWindowService.h"
#include "world/maps/MapCleanupService.h"

namespace Code::UI {

void QuitMapUI::Describe(engine::Fields& fields) {
    LevelMenuPopup::Describe(fields);
    fields.Required("_confirmButton", _confirmButton);
}

void QuitMapUI::Construct(Infrastructure::GameStateMachine& gameStateMachine, ISideWindowService& sideWindowService,
                          Services::IMapCleanupService& mapCleanupService) {
    WireButtons();
    // The handler holds references to the three services themselves, so they must outlive the
    // subscription.
    Keep(_confirmButton->OnClick.Subscribe([&, this] {
        sideWindowService.CloseCurrentWindow();
        mapCleanupService.Cleanup();
        gameStateMachine.Enter<Infrastructure::LoadSceneState, std::string>(Infrastructure::MenuSceneName);
        Hide();
    }));
}

} // namespace Code::UI
