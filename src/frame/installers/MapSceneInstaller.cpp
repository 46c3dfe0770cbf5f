#include "frame/installers/MapSceneInstaller.h"

#include "engine/scene/Fields.h"
#include "frame/analytics/AnalyticsService.h"
#include "ui/hud/GameWindowsCanvas.h"
#include "ui/hud/JoystickCanvas.h"

namespace Code::Infrastructure {

using namespace Services;
using namespace UI;

void MapSceneInstaller::Describe(engine::Fields& fields) {
    fields.Required("_sceneName", _sceneName);
}

void MapSceneInstaller::Inject(engine::Container&) {
    Get<GameWindowsCanvas>().Show();
    Get<JoystickCanvas>().Show();
}

void MapSceneInstaller::InstallBindings() {
    Get<IAnalyticsService>().SendEvent("SceneLoaded", _sceneName, "");
}

} // namespace Code::Infrastructure
