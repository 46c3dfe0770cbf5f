/*
 * Keeps the two programs and the single vertex layout and buffer through which every run of quads
 * with equal sprites is drawn.
 */
#pragma once

#include "engine/render/draw/DrawList.h"
#include "engine/render/gl/Gl.h"

namespace engine {

class Rendering;

/// Draws particles, lines and sprites, the farthest first.
class EffectPainter {
public:
    explicit EffectPainter(Rendering& rendering);

    // Sorts `quads` in place; an empty list draws nothing.
    void Draw(std::vector<EffectQuad>& quads, const Mat4& viewProjection, double time);

private:
    void DrawRun(std::span<const EffectQuad> quads, const Mat4& viewProjection, double time);

    Rendering& _rendering;
    gl::Program _shapes;
    gl::Program _sprites;
    gl::VertexArray _layout;
    gl::Buffer _vertices;
};

} // namespace engine
