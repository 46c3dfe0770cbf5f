/*
 * Looks the cache up by name on each call and creates it if it is absent, so no pointer is kept
 * from one scene to the next.
 */
#include "player/kit/utils/LevelCache.h"

#include "engine/scene/Engine.h"

namespace Gunwright {

engine::Object& LevelCache::Cache(engine::Engine& engine) {
    constexpr auto Name = "GWK_LevelCache";
    engine::Scene& scene = engine.GetScene();
    // The cache must stay a root under this name, or a second one is made.
    const auto found = std::ranges::find(scene.Roots(), Name, &engine::Object::Name);
    return found == scene.Roots().end() ? scene.Create(Name) : **found;
}

engine::Object& LevelCache::MoveToCache(engine::Object& object) {
    object.SetParent(&Cache(object.GetEngine()));
    return object;
}

} // namespace Gunwright
