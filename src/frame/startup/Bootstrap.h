#pragma once

#include "frame/startup/CoroutineRunner.h"

#include <optional>

namespace Code::Services {
class IPersistentDataService;
}

namespace Code::Infrastructure {

class GameStateMachine;

/// The running application.
struct Game {
    GameStateMachine& StateMachine;
};

/// Starts the game from the start-up scene, and gives its state machine every frame from then on.
class Bootstrap final : public engine::Component, public ICoroutineRunner {
public:
    void Construct(Services::IPersistentDataService& dataService, GameStateMachine& gameStateMachine);
    engine::RoutineHandle StartCoroutine(engine::Routine routine) override { return StartRoutine(std::move(routine)); }

    void Inject(engine::Container& container) override;

private:
    void Start() override;
    void Update() override;
    void ResetProgress();

    Services::IPersistentDataService* _persistentDataService = nullptr;
    std::optional<Game> _game;
};

} // namespace Code::Infrastructure
