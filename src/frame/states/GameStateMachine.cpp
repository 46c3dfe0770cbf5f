/*
 * Sets up the application's states and the moves between them. The bootstrap and scene-loading
 * states each start a load whose callback enters GameLoopState, which then ticks the services.
 */
#include "frame/states/GameStateMachine.h"

#include "frame/input/IInputService.h"
#include "frame/startup/LoadingCurtain.h"
#include "frame/startup/SceneLoader.h"
#include "frame/states/Tickable.h"
#include "sdk/SocialSdk.h"

namespace Code::Infrastructure {

void BootstrapState::Enter() {
    _social.InitializeAndActivate();
    _sceneLoader.Load(MenuSceneName, [this] { _stateMachine.Enter<GameLoopState>(); });
}

LoadSceneState::LoadSceneState(StateMachine& stateMachine, SceneLoader& sceneLoader, LoadingCurtain& loadingCurtain)
    : _stateMachine(stateMachine), _sceneLoader(sceneLoader), _loadingCurtain(loadingCurtain) {}

void LoadSceneState::Enter(std::string sceneName) {
    // The curtain comes first because a load of the active scene calls back at once, and Hide must
    // not precede Show.
    _loadingCurtain->Show();
    _sceneLoader.Load(std::move(sceneName), [this] { _stateMachine.Enter<GameLoopState>(); });
}

void LoadSceneState::Exit() {
    _loadingCurtain->Hide();
}

void GameLoopState::Update() {
    // A Tick must not add a tickable, as growing the vector would invalidate this loop.
    for (Logic::ITickable* tickable : _tickables)
        tickable->Tick();
    _inputService.TickUpdate();
}

GameStateMachine::GameStateMachine(SceneLoader& sceneLoader, LoadingCurtain& loadingCurtain,
                                   Services::IInputService& inputService, sdk::ISocialSdk& social) {
    // The base class is complete by now, so the states can be given this machine.
    Add<BootstrapState>(*this, sceneLoader, social);
    Add<LoadSceneState>(*this, sceneLoader, loadingCurtain);
    Add<LoadProgressState>();
    Add<GameLoopState>(inputService);
}

} // namespace Code::Infrastructure
