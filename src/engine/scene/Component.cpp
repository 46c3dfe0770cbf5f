/*
 * Reaches the engine's services through the component's object, and hands changes of state on to
 * the scene. The accessors dereference `_object`, so they need it set, while `SetEnabled` also
 * works before that.
 */
#include "engine/scene/Component.h"

#include "engine/core/Log.h"
#include "engine/scene/Engine.h"

namespace engine {

Engine& Component::GetEngine() const {
    return _object->GetEngine();
}

Clock& Component::Time() const {
    return GetEngine().Time();
}

Rng& Component::Random() const {
    return GetEngine().Random();
}

void Component::SetEnabled(bool enabled) {
    // Setting the same value again does nothing.
    if (std::exchange(_enabled, enabled) != enabled && _object)
        GetEngine().GetScene().Synchronize({this});
}

void Component::DestroyComponent() {
    GetEngine().GetScene()._doomedComponents.emplace_back(this);
}

RoutineHandle Component::StartRoutine(Routine routine) {
    if (_dying)
        return {};
    if (!_object->ActiveInHierarchy()) {
        log::Warning("The inactive object {} cannot run a routine", _object->Path());
        return {};
    }
    // Drops the handles of finished routines, so that the list does not grow with each start.
    std::erase_if(_routines, [](const RoutineHandle& handle) { return !handle.IsRunning(); });
    // Listed before it runs, so that it is stopped even if its first step deactivates the object.
    return GetEngine().GetRoutines().Start(std::move(routine), &_routines);
}

void Component::StopAllRoutines() {
    for (const RoutineHandle& routine : _routines)
        routine.Stop();
    _routines.clear();
}

void Component::WatchPose() {
    // Listed once at most, however often it asks.
    if (std::ranges::find(_object->_poseWatchers, this) == _object->_poseWatchers.end())
        _object->_poseWatchers.push_back(this);
}

} // namespace engine
