#include "frame/startup/AssembleGame.h"

#include "engine/host/DataFolder.h"
#include "engine/host/Preferences.h"
#include "engine/host/StandardSystems.h"
#include "engine/input/Input.h"
#include "frame/GameComponents.h"
#include "sdk/standins/StandIns.h"

namespace Code {

void AssembleGame(engine::Engine& engine, const GameOptions& options) {
    engine::InstallStandardSystems(engine);
    // Input has to be there already, so this follows the installation of the standard systems.
    engine.Get<engine::Input>().SetDeveloperKeys(options.developerKeys);
    auto& folder = engine.Add<engine::DataFolder>(options.dataFolder);
    folder.Claim();
    engine.Add<engine::Preferences>(folder);
    engine.Add<sdk::StandIns>(engine, options.ads);
    RegisterGameComponents(engine.GetRegistry());

    engine.GetScene().InstantiateInjected("Startup/BootstrapInstaller");
    engine.GetScene().Load("Bootstrap");
}

} // namespace Code
