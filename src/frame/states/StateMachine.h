#pragma once

#include "frame/states/State.h"

#include <memory>
#include <typeindex>
#include <unordered_map>

namespace Code::Infrastructure {

/// One instance per state type, of which one is active. The application, the player, bots and bot cars each derive a
/// machine that adds its states in its constructor.
///
/// The new state is active before its `Enter` runs, so it may switch again from there. Entering the active state runs
/// its `Exit` and then its `Enter`.
class StateMachine {
public:
    StateMachine() = default;
    StateMachine(const StateMachine&) = delete;
    StateMachine& operator=(const StateMachine&) = delete;
    virtual ~StateMachine() = default;

    template <class TState>
    void Enter() {
        _previousState = _activeExitableState;
        static_cast<IState&>(ChangeState<TState>()).Enter();
    }

    /// Leaves `PreviousState` as it is.
    template <class TState, class TPayload>
    void Enter(TPayload payload) {
        static_cast<IPayloadedState<TPayload>&>(ChangeState<TState>()).Enter(std::move(payload));
    }

    /// Throws `std::logic_error` for a type that was not added.
    template <class TState>
    TState& GetState() const {
        return static_cast<TState&>(Lookup(typeid(TState)));
    }

    /// Null until the first `Enter`.
    IExitableState* CurrentState() const { return _activeExitableState; }
    IExitableState* PreviousState() const { return _previousState; }

    template <class TState>
    bool IsIn() const {
        return dynamic_cast<const TState*>(_activeExitableState) != nullptr;
    }

    void Update();
    void FixedUpdate();
    void LateUpdate();

protected:
    template <class TState, class... Args>
    void Add(Args&&... args) {
        _exitableStates[typeid(TState)] = std::make_unique<TState>(std::forward<Args>(args)...);
    }

private:
    template <class TState>
    TState& ChangeState() {
        TState& state = GetState<TState>();
        if (_activeExitableState)
            _activeExitableState->Exit();
        _activeExitableState = &state;
        return state;
    }

    IExitableState& Lookup(const std::type_info& type) const;

    std::unordered_map<std::type_index, std::unique_ptr<IExitableState>> _exitableStates;
    IExitableState* _activeExitableState = nullptr;
    IExitableState* _previousState = nullptr;
};

} // namespace Code::Infrastructure
