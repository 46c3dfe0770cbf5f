#pragma once

#include "engine/scene/Object.h"

namespace Code::Infrastructure {

/// Runs timed routines for those who have no object of their own to run them on.
class ICoroutineRunner {
public:
    virtual ~ICoroutineRunner() = default;

    virtual engine::RoutineHandle StartCoroutine(engine::Routine routine) = 0;
    void StopCoroutine(const engine::RoutineHandle& routine) { routine.Stop(); }
};

/// The runner of the services, which outlives every scene.
class CoroutineRunner final : public engine::Component, public ICoroutineRunner {
public:
    engine::RoutineHandle StartCoroutine(engine::Routine routine) override { return StartRoutine(std::move(routine)); }

private:
    void Awake() override { GetObject().KeepAcrossLoads(); }
};

} // namespace Code::Infrastructure
