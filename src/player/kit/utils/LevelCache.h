#pragma once

#include "engine/scene/Object.h"

namespace Gunwright {

/// The parent of whatever the kit spawns. It is made on first use and goes with the scene.
struct LevelCache {
    static engine::Object& Cache(engine::Engine& engine);
    static engine::Object& MoveToCache(engine::Object& object);

    template <std::derived_from<engine::Component> T>
    static T& MoveToCache(T& component) {
        MoveToCache(component.GetObject());
        return component;
    }
};

} // namespace Gunwright
