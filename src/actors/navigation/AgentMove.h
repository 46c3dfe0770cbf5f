#pragma once

#include "engine/navigation/NavAgent.h"

namespace Code::Logic {

/// Drives the path agent beside it: what walking bots and bot cars have in common.
class AgentMove : public engine::Component {
public:
    engine::NavAgent& Agent() const { return *_agent; }
    bool IsStopped() const { return _agent->IsStopped(); }
    /// In metres a second.
    float CurrentSpeed() const { return glm::length(_agent->Velocity()); }
    void SetSpeed(float speed) { _agent->SetSpeed(speed); }

    void MoveTo(engine::Vec3 position);
    void StopMovement();
    void Enable() { _agent->SetEnabled(true); }
    /// Stops first.
    void Disable();
    void DisableAgent() { _agent->SetEnabled(false); }

    void Describe(engine::Fields& fields) override;

protected:
    /// Readies the agent for a new path.
    virtual void SetOff();

private:
    engine::Ref<engine::NavAgent> _agent;
};

} // namespace Code::Logic
