#pragma once

#include "engine/scene/Engine.h"

namespace Gunwright {

/// A data asset of the kit. Each engine has one instance, read from the resource named after the class on first use.
template <class Settings>
class SharedSettings : public engine::System {
public:
    static Settings& Of(engine::Engine& engine) {
        Settings* loaded = engine.Find<Settings>();
        return loaded ? *loaded : engine.Add<Settings>(engine);
    }
};

} // namespace Gunwright
