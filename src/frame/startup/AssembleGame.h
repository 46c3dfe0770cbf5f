#pragma once

#include "sdk/standins/AdSupply.h"

#include <filesystem>

namespace engine {
class Engine;
}

namespace Code {

/// What can be chosen for a run.
struct GameOptions {
    std::filesystem::path dataFolder;
    sdk::AdSupply ads;
    bool developerKeys = false;
};

/// Puts the whole game on a bare engine: its systems, the stand-ins, the services and the start-up scene. The menu
/// loads over the first frames.
void AssembleGame(engine::Engine& engine, const GameOptions& options);

} // namespace Code
