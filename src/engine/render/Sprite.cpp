/*
 * Reads a sprite's settings, insists on exactly one source for its picture and keeps its size
 * within limits.
 */
#include "engine/render/Sprite.h"

#include "engine/scene/Fields.h"
#include "engine/scene/Scene.h"

namespace engine {

void Sprite::Describe(Fields& fields) {
    constexpr float LargestSide = 1024;

    fields("model", model);
    fields("template", source);
    if (const Node* path = fields.Take("scene")) {
        path->GetContent().Require(*path, Scene::Kind);
        scene = path->AsText();
    }
    fields("outlines", outlines);
    fields("glyph", glyph);
    // Each term is 0 or 1, so a sprite with no source fails at 0 and one with both a model and a
    // glyph at 2.
    if (!!model + !!source + !scene.empty() + !outlines.empty() + IsGlyph() != 1)
        fields.Fail("a sprite has one of \"model\", \"template\", \"scene\", \"outlines\" and \"glyph\"");

    Vec2 pixels = scene.empty() ? Vec2(size) : Vec2(480, 270);
    fields("size", pixels);
    // Each side is limited by itself: 2000 by 0.5 becomes 1024 by 1.
    size = glm::clamp(pixels, 1.0f, LargestSide);
    fields("angle", angle);
    fields("zoom", zoom);
    fields("from", from);
    fields("target", target);
    fields("fieldOfView", fieldOfView);
}

} // namespace engine
