#pragma once

#include "engine/render/Model.h"

namespace engine {

/// A picture, made when it is first drawn: of a model, a template, a scene or flat outlines. Or a glyph of the icon
/// font, which has no texture of its own.
struct Sprite {
    static constexpr std::string_view Kind = "sprite";

    Asset<Model> model;
    Template source;
    /// The resource path of a scene.
    std::string scene;
    /// White polygons in the square from (0, 0) to (1, 1).
    std::vector<std::vector<Vec2>> outlines;
    /// The name of an icon in the icon font.
    std::string glyph;

    /// In pixels.
    glm::ivec2 size{160};
    /// Of a model or template: degrees round from its front towards its right, and degrees up.
    Vec2 angle{35, 22};
    float zoom = 1;
    /// Of a scene: the camera's place, and what it looks at.
    Vec3 from{0, 20, -40};
    Vec3 target;
    float fieldOfView = 50;

    bool IsGlyph() const { return !glyph.empty(); }

    void Describe(Fields& fields);
};

} // namespace engine
