/*
 * Lays a sprite out as textured quads in the plane of its object. A simple sprite is treated as a
 * tiling with one tile as large as the sprite, so both modes run through the same loop.
 */
#include "engine/render/effects/SpriteRenderer.h"

#include "engine/render/Sprite.h"
#include "engine/render/draw/DrawList.h"
#include "engine/scene/Fields.h"

namespace engine {

Bounds SpriteRenderer::WorldBounds() const {
    return Bounds::Around({}, {_size, 0}).Transformed(GetObject().WorldPose());
}

void SpriteRenderer::Submit(DrawList& list) const {
    const Pose& pose = GetObject().DrawnPose();
    if (!_sprite || _sprite->IsGlyph() || _size.x <= 0 || _size.y <= 0 ||
        !list.Sight(Bounds::Around({}, {_size, 0}), pose, false))
        return;
    const Vec2 tile = _drawMode == SpriteDrawMode::Tiled ? _tileSize : _size;
    const Vec2 tiles = _size / tile;
    for (int row = 0; row < tiles.y; ++row)
        for (int column = 0; column < tiles.x; ++column) {
            // The last column and row may be cut: a width of 2.5 with tiles of 1 gives three
            // columns, the last showing 0.5. Its texture coordinates are cut alike, so the picture
            // is cropped, not squeezed.
            const Vec2 start(column, row), shown = glm::min(tiles - start, Vec2(1));
            const auto corner = [&](float u, float v) {
                const Vec3 local{(start + Vec2(u, v)) * tile - _size / 2.0f, 0};
                // Narrows the coordinates to one cell: column 1 of 4 covers 0.25 to 0.5.
                const Vec2 uv = (Vec2(_frame) + Vec2(u, v)) / Vec2(_sheet);
                return EffectCorner{pose.TransformPoint(local), {uv, 0}, _color};
            };
            list.AddEffect({.corners = {corner(0, 0), corner(shown.x, 0), corner(shown.x, shown.y), corner(0, shown.y)},
                            .look = EffectLook::Textured,
                            .sprite = _sprite});
        }
}

void SpriteRenderer::Describe(Fields& fields) {
    fields("sprite", _sprite);
    fields("color", _color);
    fields("size", _size);
    // The tile size defaults to the size just read, so this must stay between the two fields.
    _tileSize = _size;
    fields("tileSize", _tileSize);
    fields("drawMode", _drawMode);
    if (_tileSize.x <= 0 || _tileSize.y <= 0)
        fields.Fail("a sprite's size must be above 0");
}

} // namespace engine
