#pragma once

#include "engine/render/gl/Gl.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Rect.h"

namespace engine {

struct DrawCounters;

/// One rounded rectangle, sprite or glyph. Lengths are in the space of the object that it belongs to.
struct Quad {
    enum class Kind { Shape, Sprite, Glyph };

    Kind kind = Kind::Shape;
    /// What is covered, and the texture coordinates of its corners.
    Area area;
    Area uv;
    Color top;
    Color bottom;
    /// The rounded rectangle that a shape or sprite is cut to.
    Area shape;
    float radius = 0;
    float lip = 0;
    /// Inside a shape; a glyph just grows by the width.
    Stroke stroke;
    float blur = 0;
    /// The distance that a glyph's field spans.
    float range = 0;
    const gl::Texture* sprite = nullptr;
};

/// Collects quads and draws them in order, in one call for as long as the sprite stays the same.
class QuadBatch {
public:
    QuadBatch(const gl::Texture& glyphAtlas, DrawCounters& counters);

    /// For the quads from now on; `Flush` first.
    void SetProjection(const Mat4& canvasToClip) { _projection = canvasToClip; }
    /// `clip` is in canvas space.
    void Add(const Quad& quad, const glm::mat3& toCanvas, const Area& clip);
    void Flush();

private:
    struct Vertex {
        Vec4 positionAndLocal;
        Vec4 uvKindRange;
        Vec4 halfSizeRadiusBlur;
        Vec4 strokeAndLip;
        Vec4 color;
        Vec4 strokeColor;
        Vec4 clip;
    };

    const gl::Texture& _glyphAtlas;
    DrawCounters& _counters;
    gl::Program _program;
    gl::VertexArray _layout;
    gl::Buffer _buffer;
    Mat4 _projection{1};
    std::vector<Vertex> _vertices;
    const gl::Texture* _sprite = nullptr;
};

} // namespace engine
