#pragma once

#include "engine/render/Mesh.h"
#include "engine/render/View.h"

#include <span>
#include <vector>

namespace engine {

/// A coarse picture of how far into the view solid blocks are known to reach, to leave out what they hide. It errs
/// only one way: what it hides cannot be seen through any pixel of the picture.
class OcclusionMap {
public:
    /// The picture's width in cells; its height follows the view's shape.
    static constexpr int Width = 256;

    explicit OcclusionMap(const View& view);

    /// Empties the map for a new view, keeping its storage.
    void Reset(const View& view);

    /// Draws the blocks of all the lists that lie in view, nearest first, skipping those already hidden.
    void Draw(std::initializer_list<std::span<const Block>> lists);
    /// Whether every point of `bounds` lies behind a block.
    bool Hides(const Bounds& bounds) const;

    int BlocksDrawn() const { return _blocksDrawn; }

private:
    static constexpr int TileCells = 8;

    /// A point on the picture, in cells, with its inverse depth.
    struct Projected {
        Vec2 cell;
        float inverseDepth = 0;
        float depth = 0;
    };

    Projected Project(Vec3 point) const;
    /// Fills the cells whose centres lie within `corners` (a convex quadrangle) with the inverse depth of `plane` (an
    /// affine function of the cell, as (x, y, constant)) at their centres, where that is nearer than what they hold.
    void Fill(const std::array<Vec2, 4>& corners, Vec3 plane);
    bool DrawBlock(const Block& block);
    bool HidesCells(glm::ivec2 low, glm::ivec2 high, float inverseDepth) const;
    void Summarise();

    View _view;
    Mat4 _viewProjection{1};
    glm::ivec2 _size{0};
    glm::ivec2 _tiles{0};
    /// How wide a cell is one metre ahead.
    float _cellAtOneMetre = 0;
    /// For each cell, the inverse of the depth beyond which all is hidden; 0 where nothing is.
    std::vector<float> _cells;
    /// For each tile of cells, the least of its cells.
    std::vector<float> _tileLeast;
    /// The blocks in view, by their distance, kept so that a picture allocates none.
    std::vector<std::tuple<float, Bounds, const Block*>> _inView;
    int _blocksDrawn = 0;
};

} // namespace engine
