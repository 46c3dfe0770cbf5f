#pragma once

#include "engine/scene/Object.h"

#include <map>
#include <optional>

namespace support {

/// The height of the map's own lowest ground over or under a point; nothing beyond the edge of the world.
std::optional<float> BedrockAt(engine::Engine& engine, engine::Vec3 point);

/// Looks for what must never be, however the game is played.
class WorldWatch {
public:
    /// Throws for a pose that is not finite, and for a thing that has stayed under the ground or beyond its edge since
    /// an earlier call. The ghost, corpses and what is being carried may be there. Throws too for a building at rest or
    /// a dead fighter that has stayed in the air, or on something that can move away, for longer than a fall takes.
    void Check(engine::Engine& engine);

private:
    void CheckNothingFloats(engine::Engine& engine);

    /// By object id, in game time.
    std::map<int, double> _lostSince;
    std::map<int, double> _floatingSince;
};

} // namespace support
