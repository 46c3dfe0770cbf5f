#pragma once

#include "engine/core/Ref.h"
#include "frame/states/StateMachine.h"

#include <string>
#include <vector>

namespace sdk {
class ISocialSdk;
}
namespace Code::Logic {
class ITickable;
}
namespace Code::Services {
class IInputService;
}

namespace Code::Infrastructure {

class LoadingCurtain;
class SceneLoader;

/// The first state: wakes the social SDK and loads the menu, without a curtain.
class BootstrapState final : public IState {
public:
    BootstrapState(StateMachine& stateMachine, SceneLoader& sceneLoader, sdk::ISocialSdk& social)
        : _stateMachine(stateMachine), _sceneLoader(sceneLoader), _social(social) {}

    void Enter() override;

private:
    StateMachine& _stateMachine;
    SceneLoader& _sceneLoader;
    sdk::ISocialSdk& _social;
};

/// Loads the named scene behind the curtain.
class LoadSceneState final : public IPayloadedState<std::string> {
public:
    LoadSceneState(StateMachine& stateMachine, SceneLoader& sceneLoader, LoadingCurtain& loadingCurtain);

    void Enter(std::string sceneName) override;
    void Exit() override;

private:
    StateMachine& _stateMachine;
    SceneLoader& _sceneLoader;
    engine::Ref<LoadingCurtain> _loadingCurtain;
};

/// A state in which nothing happens. Progress is loaded by the services that own it.
class LoadProgressState final : public IState {};

/// The running game: ticks the services, then the input.
class GameLoopState final : public IState {
public:
    explicit GameLoopState(Services::IInputService& inputService) : _inputService(inputService) {}

    /// It must live as long as the application.
    void AddTickable(Logic::ITickable& tickable) { _tickables.push_back(&tickable); }
    /// In the order they are ticked.
    const std::vector<Logic::ITickable*>& Tickables() const { return _tickables; }

    void Update() override;

private:
    Services::IInputService& _inputService;
    std::vector<Logic::ITickable*> _tickables;
};

/// Takes the application from start-up to the menu, and between the menu and the maps.
class GameStateMachine final : public StateMachine {
public:
    GameStateMachine(SceneLoader& sceneLoader, LoadingCurtain& loadingCurtain, Services::IInputService& inputService,
                     sdk::ISocialSdk& social);

    GameLoopState& GetGameLoopState() const { return GetState<GameLoopState>(); }
};

} // namespace Code::Infrastructure
