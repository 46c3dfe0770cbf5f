#pragma once

#include "engine/render/draw/MeshPainter.h"

namespace engine {

class StaticBatches;

/// The part of the world that has shadows in one picture. It moves in whole texels, so that their edges stand still.
struct ShadowArea {
    ShadowArea(const View& view, const Atmosphere& atmosphere);

    /// From the world to the map's texture coordinates and depth.
    Mat4 ToMap() const;

    Mat4 projection;
    /// How far from the camera there are shadows.
    float reach;
};

/// What the sun sees. The static scenery's share is kept until the area moves on.
class ShadowMap {
public:
    static constexpr int Size = 2048;

    ShadowMap();

    /// Leaves the map on its texture unit, and the framebuffer as it was.
    void Draw(const ShadowArea& area, const std::shared_ptr<const StaticBatches>& scenery,
              std::vector<MeshDraw>& casters, MeshPainter& painter);

private:
    void DrawScenery(const ShadowArea& area, const StaticBatches& scenery, MeshPainter& painter);

    gl::Texture _sceneryDepth{glm::ivec2(Size), GL_DEPTH_COMPONENT16};
    gl::Texture _depth{glm::ivec2(Size), GL_DEPTH_COMPONENT16};
    gl::Framebuffer _sceneryTarget{nullptr, _sceneryDepth};
    gl::Framebuffer _target{nullptr, _depth};
    std::weak_ptr<const StaticBatches> _drawnScenery;
    Mat4 _drawnProjection{0};
};

} // namespace engine
