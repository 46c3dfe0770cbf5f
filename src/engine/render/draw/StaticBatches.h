#pragma once

#include "engine/render/Mesh.h"
#include "engine/scene/Content.h"

#include <span>

namespace engine {

class Renderer;

/// Static scenery merged into one mesh for each square of the map. It never changes once it is built.
class StaticBatches {
public:
    struct Batch {
        Asset<Mesh> mesh;
        bool castsShadows = true;
    };

    /// Whether a renderer belongs in here.
    static bool Accepts(const Renderer& renderer);

    explicit StaticBatches(std::span<Renderer* const> accepted);

    const std::vector<Batch>& Batches() const { return _batches; }
    /// Inside the scenery, in the world.
    const std::vector<Block>& Blocks() const { return _blocks; }

private:
    std::vector<Batch> _batches;
    std::vector<Block> _blocks;
};

} // namespace engine
