/*
 * Rebuilds the navigation mesh of the current surface, either in a routine spread over frames or
 * at once. One routine handle and one flag merge the requests that come in meanwhile.
 */
#include "actors/navigation/BakingNavMeshService.h"

#include "engine/navigation/NavSurface.h"
#include "frame/helpers/LayersData.h"
#include "frame/startup/CoroutineRunner.h"

namespace Code::Logic {

void BakingNavMeshService::SetNavMeshSurface(engine::NavSurface& surface) {
    _coroutineRunner.StopCoroutine(_updateNavmeshRoutine);
    // A request left over from the old surface would otherwise cost the new one an extra round.
    _waitingToUpdateMesh = false;
    _surface = surface;
}

void BakingNavMeshService::BakeSurfaceAsync() {
    if (_updateNavmeshRoutine.IsRunning())
        _waitingToUpdateMesh = true;
    else
        _updateNavmeshRoutine = _coroutineRunner.StartCoroutine(UpdateNavMesh());
}

void BakingNavMeshService::BakeSurface() {
    StartRebuild();
    if (_surface)
        _surface->FinishRebuild();
}

void BakingNavMeshService::StartRebuild() {
    using enum StaticData::LayerType;
    constexpr engine::LayerMask BuildMask = StaticData::LayersData::LayerByTypes({Ground, Environment, Building});
    const engine::Vec3 boundsSize{800, 250, 800};
    if (_surface)
        _surface->RebuildAsync(engine::Bounds::Around({}, boundsSize), BuildMask);
}

engine::Routine BakingNavMeshService::UpdateNavMesh() {
    // A request during the first wait also sets the flag, and so brings a second round.
    do {
        co_await engine::NextFrame();
        StartRebuild();
        // Tested again every frame, as the surface can vanish while the routine waits.
        while (_surface && _surface->IsRebuilding())
            co_await engine::NextFrame();
    } while (std::exchange(_waitingToUpdateMesh, false));
}

} // namespace Code::Logic
