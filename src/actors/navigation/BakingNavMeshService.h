#pragma once

#include "engine/core/Routine.h"

namespace engine {
class NavSurface;
}

namespace Code::Infrastructure {
class ICoroutineRunner;
}

namespace Code::Logic {

/// Keeps the navigation mesh up with the buildings that the player places, moves and removes.
class IBakingNavMeshService {
public:
    virtual ~IBakingNavMeshService() = default;

    /// Drops any rebuild that was meant for the last map.
    virtual void SetNavMeshSurface(engine::NavSurface& surface) = 0;
    /// Any number of requests during one rebuild lead to one more.
    virtual void BakeSurfaceAsync() = 0;
};

/// Starts a rebuild one frame after it is asked for, and never two at once.
class BakingNavMeshService final : public IBakingNavMeshService, public engine::Referable {
public:
    explicit BakingNavMeshService(Infrastructure::ICoroutineRunner& coroutineRunner)
        : _coroutineRunner(coroutineRunner) {}

    void SetNavMeshSurface(engine::NavSurface& surface) override;
    void BakeSurfaceAsync() override;
    /// Holds the game up until the mesh is rebuilt.
    void BakeSurface();

private:
    void StartRebuild();
    engine::Routine UpdateNavMesh();

    Infrastructure::ICoroutineRunner& _coroutineRunner;
    engine::Ref<engine::NavSurface> _surface;
    engine::RoutineHandle _updateNavmeshRoutine;
    bool _waitingToUpdateMesh = false;
};

} // namespace Code::Logic
