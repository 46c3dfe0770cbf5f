#pragma once

#include "engine/render/Renderer.h"

namespace engine {

struct Sprite;

enum class SpriteDrawMode { Simple, Tiled };

/// Draws a sprite, unlit and from both sides, centred in its object's x-y plane.
class SpriteRenderer final : public Renderer {
public:
    void SetSprite(Asset<Sprite> sprite) { _sprite = std::move(sprite); }
    Color GetColor() const { return _color; }
    void SetColor(Color color) { _color = color; }
    /// In metres. A simple sprite is stretched over it, a tiled one repeated.
    Vec2 Size() const { return _size; }
    void SetSize(Vec2 size) { _size = size; }
    SpriteDrawMode DrawMode() const { return _drawMode; }
    void SetDrawMode(SpriteDrawMode mode) { _drawMode = mode; }
    /// Shows one cell of a sprite that is a sheet of so many columns and rows, counted from its lower left.
    void SetFrame(glm::ivec2 frame, glm::ivec2 sheet) {
        _frame = frame;
        _sheet = sheet;
    }
    glm::ivec2 Frame() const { return _frame; }

    Bounds WorldBounds() const override;
    void Submit(DrawList& list) const override;
    void Describe(Fields& fields) override;

private:
    Asset<Sprite> _sprite;
    Color _color;
    Vec2 _size{1};
    Vec2 _tileSize{1};
    glm::ivec2 _frame{0};
    glm::ivec2 _sheet{1};
    SpriteDrawMode _drawMode = SpriteDrawMode::Simple;
};

} // namespace engine
