/*
 * Starts the state machine and passes it each frame, and wipes saved progress when D is pressed.
 * Inject must come before Start, because Construct sets the data service and the game that the
 * other methods use unchecked.
 */
#include "frame/startup/Bootstrap.h"

#include "engine/host/Preferences.h"
#include "engine/input/Input.h"
#include "frame/saves/JSONDataService.h"
#include "frame/states/GameStateMachine.h"

namespace Code::Infrastructure {

void Bootstrap::Inject(engine::Container& container) {
    container.Call(*this, &Bootstrap::Construct);
}

void Bootstrap::Construct(Services::IPersistentDataService& dataService, GameStateMachine& gameStateMachine) {
    _persistentDataService = &dataService;
    // Game holds a reference and cannot exist without a machine, hence the optional that is filled
    // here.
    _game.emplace(gameStateMachine);
}

void Bootstrap::Start() {
    _game->StateMachine.Enter<BootstrapState>();
    // Without this the object would go with the start-up scene and the machine would get no more
    // updates.
    GetObject().KeepAcrossLoads();
}

void Bootstrap::Update() {
    _game->StateMachine.Update();
    // The game sees keys only when the developer keys are on; otherwise D walks.
    if (GetEngine().Get<engine::Input>().KeyDown("D"))
        ResetProgress();
}

void Bootstrap::ResetProgress() {
    using Path = Services::PersistentDataPath;
    for (const char* path :
         {Path::BuildingsDataPath, Path::BotCharactersDataPath, Path::PlayerVehiclesDataPath, Path::BotVehiclesDataPath,
          Path::InteriorDataPath, Path::QuestsProgressDataPath, Path::IndicatorsDataPath, Path::MapsDataPath})
        _persistentDataService->DeleteSavedData(path);
    // Map saves are named by scene, so only the active one goes: in the menu,
    // "/Menu_SavedMapData.json".
    _persistentDataService->DeleteSavedData(Path::SavedMapDataPath(GetEngine().GetScene().ActiveName()));
    GetEngine().Get<engine::Preferences>().DeleteAll();
}

} // namespace Code::Infrastructure
