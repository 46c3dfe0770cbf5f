#pragma once

#include "engine/render/draw/MeshPainter.h"

#include <bitset>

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
    /// Where a shadow falls, for each metre down from what casts it.
    Vec3 fall;
    /// The width of a texel of the map, in metres.
    float texel;
};

/// What the sun sees. The static scenery's share is kept until the area moves on, and copied back only under the
/// casters that moved.
class ShadowMap {
public:
    static constexpr int Size = 2048;
    /// Texels along a side of a tile, the unit in which the map is restored from the scenery's share.
    static constexpr int TileSize = 64;
    static constexpr int Tiles = Size / TileSize;

    ShadowMap();

    /// Leaves the map on its texture unit, and the framebuffer as it was.
    void Draw(const ShadowArea& area, const std::shared_ptr<const StaticBatches>& scenery,
              std::vector<MeshDraw>& casters, MeshPainter& painter);

private:
    using TileSet = std::bitset<Tiles * Tiles>;

    /// A caster as it was drawn, and the tiles it may have covered.
    struct Footprint {
        /// Held, so that no other mesh can take its address while it is remembered.
        Asset<Mesh> mesh;
        SubMesh range;
        Mat4 transform;
        std::vector<Mat4> skin;
        TileSet tiles;

        bool operator==(const Footprint& other) const {
            return mesh == other.mesh && range.firstIndex == other.range.firstIndex &&
                   range.indexCount == other.range.indexCount && transform == other.transform && skin == other.skin;
        }
    };

    /// Copies the scenery's depth back over `tiles`, from the bound read framebuffer to the bound draw framebuffer.
    static void Restore(const TileSet& tiles);
    static Footprint FootprintOf(const MeshDraw& caster, const ShadowArea& area);
    /// The whole tiles by which the map of `to` lies moved along its rows and columns from that of `from`, if that
    /// is all that differs.
    static std::optional<glm::ivec2> TilesMoved(const Mat4& from, const Mat4& to);
    /// Moves the scenery's depth by `shift` texels and draws only what comes in; leaves both maps holding it alone.
    void MoveScenery(const ShadowArea& area, const StaticBatches& scenery, MeshPainter& painter, glm::ivec2 shift);
    /// Draws the scenery's depth into `texels` (first x and y, end x and y) of `target`.
    void DrawScenery(const ShadowArea& area, const StaticBatches& scenery, MeshPainter& painter,
                     const gl::Framebuffer& target, glm::ivec4 texels);

    gl::Texture _sceneryDepth{glm::ivec2(Size), GL_DEPTH_COMPONENT16};
    gl::Texture _depth{glm::ivec2(Size), GL_DEPTH_COMPONENT16};
    gl::Framebuffer _sceneryTarget{nullptr, _sceneryDepth};
    gl::Framebuffer _target{nullptr, _depth};
    std::weak_ptr<const StaticBatches> _drawnScenery;
    Mat4 _drawnProjection{0};
    /// What the map holds besides the scenery.
    std::vector<Footprint> _drawnCasters;
};

} // namespace engine
