#pragma once

namespace Code::Infrastructure {

/// What every state of every machine can be asked. A state overrides only the calls it has work for.
class IExitableState {
public:
    virtual ~IExitableState() = default;

    virtual void Update() {}
    virtual void FixedUpdate() {}
    virtual void LateUpdate() {}
    virtual void Exit() {}
};

/// A state that is entered without an argument.
class IState : public IExitableState {
public:
    virtual void Enter() {}
};

/// A state that is entered with an argument.
template <class TPayload>
class IPayloadedState : public IExitableState {
public:
    virtual void Enter(TPayload payload) = 0;
};

} // namespace Code::Infrastructure
