#pragma once

#include "engine/render/overlay/Fonts.h"
#include "engine/render/overlay/QuadBatch.h"
#include "engine/ui/Placement.h"

#include <span>

namespace engine {

class Image;
class Rendering;

/// Draws canvases. It lives while a GL context is current.
class CanvasPainter {
public:
    explicit CanvasPainter(Rendering& rendering);

    void Paint(const Canvas& canvas, const Mat4& canvasToClip);

private:
    /// What an object hands down to its graphics and children.
    struct Brush {
        Placement placement;
        Area clip;
        Color tint;
        bool grey = false;
    };
    struct PlacedGlyph {
        const Glyph* glyph;
        Vec2 pen;
    };

    void PaintTree(const Object& object, Brush brush);
    /// Has the icons of a hidden tree made aside, so that they are ready when it is shown.
    void PrepareIcons(const Object& object);
    void PaintImage(const Image& image, Brush brush, float sink);
    void PaintText(const Text& text, const Brush& brush);
    void PaintGlyphs(std::span<const PlacedGlyph> glyphs, float size, Color color, const Stroke& outline,
                     const DropShadow& shadow, const Brush& brush);
    void Add(Quad quad, const Brush& brush);

    Rendering& _rendering;
    Fonts _fonts;
    QuadBatch _batch;
    int _paints = 0;
};

} // namespace engine
