/*
 * Starts and stops a path agent, clearing the old path before a new destination is given.
 */
#include "actors/navigation/AgentMove.h"

#include "engine/scene/Fields.h"

namespace Code::Logic {

void AgentMove::MoveTo(engine::Vec3 position) {
    SetOff();
    _agent->SetDestination(position);
}

void AgentMove::StopMovement() {
    // Leaves a disabled agent alone, so `Disable` can be called twice.
    if (!_agent->Enabled())
        return;
    _agent->ResetPath();
    _agent->SetVelocity({});
    _agent->SetStopped(true);
}

void AgentMove::Disable() {
    // Must come first: once the agent is disabled, `StopMovement` returns early.
    StopMovement();
    DisableAgent();
}

void AgentMove::Describe(engine::Fields& fields) {
    fields.OrOwn("_agent", _agent);
}

void AgentMove::SetOff() {
    Enable();
    _agent->SetStopped(false);
    _agent->ResetPath();
}

} // namespace Code::Logic
