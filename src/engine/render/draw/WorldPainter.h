#pragma once

#include "engine/render/Environment.h"
#include "engine/render/draw/EffectPainter.h"
#include "engine/render/draw/OcclusionMap.h"
#include "engine/render/draw/ShadowMap.h"

namespace engine {

/// What a picture is taken of.
struct Subject {
    std::span<Renderer* const> renderers;
    std::shared_ptr<const StaticBatches> scenery;
    const Atmosphere& atmosphere;
    /// Without its sky it has no haze or shadows either, and the background is clear.
    bool withSky = true;
    double time = 0;
    /// Whether what the scenery's solid blocks hide is left out of the view, and what casts its shadows only where they
    /// cannot be seen out of the shadows.
    bool leaveOutHidden = true;
};

/// Draws the passes of one view into the bound framebuffer: shadows, opaque things, sky, transparent things, effects.
class WorldPainter {
public:
    explicit WorldPainter(Rendering& rendering);

    /// Leaves the state that `Rendering::WorldPass` promises.
    void Draw(const View& view, const Subject& subject);

private:
    void DrawSky(View view, const Subject& subject);
    void DrawTransparent(std::vector<MeshDraw>& draws, const MeshPass& pass);

    MeshPainter _meshes;
    EffectPainter _effects;
    OcclusionMap _hidden{View{}};
    /// Of the things that are not merged into the scenery, in this picture.
    std::vector<Block> _looseBlocks;
    ShadowMap _shadows;
    Asset<Mesh> _dome;
    /// What the dome was built for.
    std::tuple<Color, Color, Vec2> _domeLook;
};

} // namespace engine
