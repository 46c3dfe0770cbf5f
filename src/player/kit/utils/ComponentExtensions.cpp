/*
 * Runs delayed and looped actions, each as a coroutine on an object of its own in the level cache.
 * Delayed ones go through `Schedule` and `RunOnce`, which calls the action and then destroys its
 * timer. Loops go through `RunLoop` and are found again by searching the cache, as no other list
 * is kept. Helpers that change an object later hold it by `Ref` and skip it if it has gone.
 */
#include "player/kit/utils/ComponentExtensions.h"

#include "engine/scene/Engine.h"
#include "player/kit/utils/GWKMath.h"
#include "player/kit/utils/LevelCache.h"

#include <fmt/format.h>

namespace Gunwright::ComponentExtensions {

using engine::Object;

namespace {

/// The timer of one looped action.
struct LoopTimer final : EmptyMono {
    LoopedAction call;
};

template <class Timer>
Timer& SpawnTimer(engine::Engine& engine, std::string name) {
    return engine.GetScene().Create(std::move(name), &LevelCache::Cache(engine)).Add<Timer>();
}

// A stopped timer may still be in the cache, so doomed ones are dropped here; otherwise a stopped
// loop could be counted or found again.
std::vector<LoopTimer*> RunningLoops(engine::Engine& engine) {
    std::vector<LoopTimer*> loops = LevelCache::Cache(engine).GetAllInChildren<LoopTimer>();
    std::erase_if(loops, [](const LoopTimer* loop) { return loop->GetObject().IsDoomed(); });
    return loops;
}

engine::Routine RunOnce(EmptyMono& timer, Action action, float delay) {
    constexpr float LingerSeconds = 0.1f;
    co_await engine::Seconds(delay);
    action();
    co_await engine::Seconds(LingerSeconds);
    timer.GetObject().Destroy();
}

// `count` starts at 1, so a `loops` of 0 or less never matches it. With an interval of 0.5 and 3
// loops, the action runs at 0, 0.5 and 1 second.
engine::Routine RunLoop(LoopTimer& timer, float interval, int loops) {
    for (int count = 1; !timer.GetObject().IsDoomed(); ++count) {
        (*timer.call)();
        if (count == loops)
            timer.GetObject().Destroy();
        co_await engine::Seconds(std::max(interval, 0.0f));
    }
}

void Schedule(engine::Engine& engine, std::string_view name, Action action, float delay) {
    EmptyMono& timer = SpawnEmptyMonoObject(engine, fmt::format("actionTimerOf_{}-td{}", name, delay));
    timer.StartRoutine(RunOnce(timer, std::move(action), delay));
}

/// Does nothing if the object has gone by then.
Object& ChangeLater(Object& object, float delay, std::function<void(Object&)> change) {
    const auto action = [target = engine::Ref(object), change] {
        if (target)
            change(*target);
    };
    return RunAction(object, action, delay);
}

} // namespace

Object& RunAction(Object& object, Action action, float delay) {
    if (action)
        Schedule(object.GetEngine(), object.Name(), std::move(action), delay);
    return object;
}

Object& RunActionAsLoop(Object& object, LoopedAction call, float interval, int loops) {
    engine::Engine& engine = object.GetEngine();
    auto& timer =
        SpawnTimer<LoopTimer>(engine, fmt::format("loopTimerOf_{}-td{}", object.Name(), RunningLoops(engine).size()));
    // Set before the routine starts, because `RunLoop` calls it at once and does not test it for
    // null.
    timer.call = std::move(call);
    timer.StartRoutine(RunLoop(timer, interval, loops));
    return object;
}

Object& StopLoopedAction(Object& object, const LoopedAction& call) {
    const std::vector<LoopTimer*> loops = RunningLoops(object.GetEngine());
    // Compares the shared pointers, not the functions, so the caller must pass the same
    // `LoopedAction` that started the loop. If it was started twice, one call stops one of them.
    if (const auto found = std::ranges::find(loops, call, &LoopTimer::call); found != loops.end())
        (*found)->GetObject().Destroy();
    return object;
}

Object& DestroyGameObject(Object& object, float delay, Action onComplete) {
    // `onComplete` gets a second timer with the same delay, so it runs even if the object has
    // already gone.
    ChangeLater(object, delay, &Object::Destroy);
    return RunAction(object, std::move(onComplete), delay);
}

Object& HideGameObject(Object& object, float delay) {
    return ChangeLater(object, delay, [](Object& target) { target.SetActive(false); });
}

Object& ShowGameObject(Object& object, float delay) {
    return ChangeLater(object, delay, [](Object& target) { target.SetActive(true); });
}

Object& HideGameObjectOnTime(Object& object, float hideDelay, float showDelay) {
    // Both timers start now, so the delays are added: hiding after 2 seconds and showing 3 later
    // needs a show timer of 5.
    return ShowGameObject(HideGameObject(object, hideDelay), hideDelay + showDelay);
}

Object& SpawnCopy(const engine::Template& source, const Object& point) {
    return SpawnCopy(point.GetEngine(), source, point.Position(), point.Rotation());
}

Object& SpawnCopy(engine::Engine& engine, const engine::Template& source, engine::Vec3 position,
                  engine::Quat rotation) {
    return engine.GetScene().Instantiate(source, position, rotation);
}

Object& SpawnTumbled(engine::Engine& engine, const engine::Template& source, engine::Vec3 position) {
    return LevelCache::MoveToCache(SpawnCopy(engine, source, position, GWKMath::RandomRotation(engine.Random())));
}

void SpawnCopyWithDelay(engine::Engine& engine, const engine::Template& source, engine::Vec3 position,
                        engine::Quat rotation, float delay) {
    // Copies the template and the pose, since the caller's may be gone when the timer fires; the
    // engine is held by reference and must outlive it.
    const auto spawn = [=, &engine] { SpawnCopy(engine, source, position, rotation); };
    Schedule(engine, source.Path(), spawn, delay);
}

Object& StartCoroutineOnCopy(Object& object, engine::Routine routine) {
    SpawnEmptyMonoObject(object.GetEngine(), "coroutineOf-" + object.Name()).StartRoutine(std::move(routine));
    return object;
}

EmptyMono& SpawnEmptyMonoObject(engine::Engine& engine, std::string name) {
    return SpawnTimer<EmptyMono>(engine, std::move(name));
}

} // namespace Gunwright::ComponentExtensions
