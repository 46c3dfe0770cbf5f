/*
 * Passes the frame calls on to the one active state, or does nothing before the first `Enter`, and
 * finds states by type for the templates in the header.
 */
#include "frame/states/StateMachine.h"

#include <stdexcept>
#include <string>

namespace Code::Infrastructure {

void StateMachine::Update() {
    if (_activeExitableState)
        _activeExitableState->Update();
}

void StateMachine::FixedUpdate() {
    if (_activeExitableState)
        _activeExitableState->FixedUpdate();
}

void StateMachine::LateUpdate() {
    if (_activeExitableState)
        _activeExitableState->LateUpdate();
}

// The match is on the exact type, so asking for a base class of an added state throws.
IExitableState& StateMachine::Lookup(const std::type_info& type) const {
    const auto found = _exitableStates.find(type);
    if (found == _exitableStates.end())
        throw std::logic_error(std::string("The state machine has no state ") + type.name());
    return *found->second;
}

} // namespace Code::Infrastructure
