#pragma once

#include "engine/scene/Content.h"
#include "engine/scene/Object.h"

namespace Gunwright {

/// The body of a timer object.
class EmptyMono : public engine::Component {};

/// Delayed and repeated actions, in game time. Each runs on a timer object of its own in the level cache, so it goes on
/// when the object that asked for it is hidden or destroyed: an action must hold scene things as `Ref`.
namespace ComponentExtensions {

using Action = std::function<void()>;
/// Shared, so that the loop can be named again to stop it.
using LoopedAction = std::shared_ptr<const Action>;

engine::Object& RunAction(engine::Object& object, Action action, float delay);

template <class T>
engine::Object& RunAction(engine::Object& object, std::type_identity_t<std::function<void(T)>> action, T value,
                          float delay) {
    return action ? RunAction(object, std::bind(action, value), delay) : object;
}

/// The first run is at once. With `loops` of 0 or less it goes on until it is stopped.
engine::Object& RunActionAsLoop(engine::Object& object, LoopedAction call, float interval, int loops = 0);
engine::Object& StopLoopedAction(engine::Object& object, const LoopedAction& call);

engine::Object& DestroyGameObject(engine::Object& object, float delay, Action onComplete = {});
engine::Object& HideGameObject(engine::Object& object, float delay);
engine::Object& ShowGameObject(engine::Object& object, float delay);
/// `showDelay` counts from the hiding.
engine::Object& HideGameObjectOnTime(engine::Object& object, float hideDelay, float showDelay);

engine::Object& SpawnCopy(const engine::Template& source, const engine::Object& point);
engine::Object& SpawnCopy(engine::Engine& engine, const engine::Template& source, engine::Vec3 position,
                          engine::Quat rotation);
/// With a random rotation, in the level cache.
engine::Object& SpawnTumbled(engine::Engine& engine, const engine::Template& source, engine::Vec3 position);
void SpawnCopyWithDelay(engine::Engine& engine, const engine::Template& source, engine::Vec3 position,
                        engine::Quat rotation, float delay);

engine::Object& StartCoroutineOnCopy(engine::Object& object, engine::Routine routine);
EmptyMono& SpawnEmptyMonoObject(engine::Engine& engine, std::string name);

} // namespace ComponentExtensions

} // namespace Gunwright
