/*
 * Moves the lasting UI from map to menu: it hides the canvases that a map shows, hands the menu
 * canvas its services and reports the scene to analytics.
 */
#include "frame/installers/MenuSceneInstaller.h"

#include "engine/scene/Fields.h"
#include "frame/analytics/AnalyticsService.h"
#include "ui/hud/GameWindowsCanvas.h"
#include "ui/hud/InteractionsUI.h"
#include "ui/hud/JoystickCanvas.h"
#include "ui/hud/PlayerControlCanvas.h"
#include "ui/menu/MenuCanvas.h"

namespace Code::Infrastructure {

using namespace Services;
using namespace UI;

void MenuSceneInstaller::Describe(engine::Fields& fields) {
    fields.Required("_sceneName", _sceneName);
    fields.Required("_menuCanvas", _menuCanvas);
}

void MenuSceneInstaller::Inject(engine::Container&) {
    HideMapCanvases();
    // The services are matched by position, so their order here must follow the parameter that
    // Construct declares.
    _menuCanvas->Construct({Get<IUIFactory>(), Get<IStaticDataService>(), Get<IPersistentDataService>(),
                            Get<GameStateMachine>(), Get<IAdsService>(), Get<sdk::IMediationSdk>(),
                            Get<IAnalyticsService>(), Get<IIndicatorsService>()});
}

// These canvases are not part of the scene, so loading the menu does not remove them.
// MapSceneInstaller shows the first three again.
void MenuSceneInstaller::HideMapCanvases() {
    Get<JoystickCanvas>().Hide();
    Get<PlayerControlCanvas>().Hide();
    Get<GameWindowsCanvas>().Hide();
    Get<IInteractionsUI>().Hide();
}

void MenuSceneInstaller::InstallBindings() {
    Get<IAnalyticsService>().SendEvent("SceneLoaded", _sceneName, "");
    Get<IAnalyticsService>().SendGameLoadedEvent();
}

} // namespace Code::Infrastructure
