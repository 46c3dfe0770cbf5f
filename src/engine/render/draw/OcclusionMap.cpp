/*
 * Rasterises solid blocks into a small grid of inverse depths and tests bounding boxes against it.
 * Reset sizes and clears the grid for a view, Draw fills it, and Hides answers from it. Draw also
 * asks Hides about each block first, so near blocks save the work for those behind them. Inverse
 * depth serves because it is an affine function of the cell over a flat face; larger means nearer.
 * A block or box that reaches the near plane is not drawn or not hidden.
 */
#include "engine/render/draw/OcclusionMap.h"

#include "engine/render/draw/DrawList.h"

namespace engine {
namespace {

/// How far the axes of a block may lean from right angles, as a cosine, before it is not drawn.
constexpr float LeastSquareness = 1e-3f;

float Cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}

} // namespace

OcclusionMap::OcclusionMap(const View& view) {
    Reset(view);
}

void OcclusionMap::Reset(const View& view) {
    _view = view;
    _viewProjection = view.ViewProjection();
    _size = {Width, std::max(1, static_cast<int>(std::lround(Width / view.Aspect())))};
    // Rounded up so that a partly filled row of tiles counts: 151 rows of cells need (151 + 7) / 8
    // = 19 tiles.
    _tiles = (_size + TileCells - 1) / TileCells;
    // Multiplied by a depth, this gives a cell's width there. With a half height of 0.5 and 128
    // rows it is 1 / 128 metre.
    _cellAtOneMetre = 2 * view.HalfHeightAtOneMetre() / static_cast<float>(_size.y);
    _cells.assign(static_cast<std::size_t>(_size.x * _size.y), 0);
    // With zeros no tile can pass the shortcut in HidesCells, so until Summarise runs the queries
    // made by Draw look at the cells themselves.
    _tileLeast.assign(static_cast<std::size_t>(_tiles.x * _tiles.y), 0);
    _blocksDrawn = 0;
}

// For a point at or behind the camera only the depth is usable, as the division by w spoils the
// rest. DrawBlock therefore checks the depth of all corners before it uses a projected cell.
OcclusionMap::Projected OcclusionMap::Project(Vec3 point) const {
    const Vec4 clip = _viewProjection * Vec4(point, 1);
    const float inverse = 1 / clip.w;
    return {(Vec2(clip) * inverse * 0.5f + 0.5f) * Vec2(_size), inverse, clip.w};
}

void OcclusionMap::Draw(std::initializer_list<std::span<const Block>> lists) {
    const Frustum frustum(_viewProjection);
    _inView.clear();
    for (const std::span<const Block> blocks : lists) {
        for (const Block& block : blocks) {
            if (const Bounds bounds = block.GetBounds(); frustum.Touches(bounds))
                _inView.emplace_back(bounds.DistanceTo(_view.position), bounds, &block);
        }
    }
    // Compares distances alone. Nearest first lets each block be tested against those that may
    // cover it.
    std::ranges::sort(_inView, {}, [](const auto& entry) { return std::get<0>(entry); });
    for (const auto& [distance, bounds, block] : _inView)
        if (!Hides(bounds) && DrawBlock(*block))
            ++_blocksDrawn;
    Summarise();
}

bool OcclusionMap::DrawBlock(const Block& block) {
    const glm::mat3& half = block.halfAxes;
    for (int axis = 0; axis < 3; ++axis) {
        const Vec3 a = half[axis], b = half[(axis + 1) % 3];
        if (std::abs(glm::dot(a, b)) > LeastSquareness * glm::length(a) * glm::length(b))
            return false;
    }
    float farthest = 0;
    for (int corner = 0; corner < 8; ++corner) {
        const Vec3 point = block.centre + half[0] * (corner & 1 ? 1.0f : -1.0f) +
                           half[1] * (corner & 2 ? 1.0f : -1.0f) + half[2] * (corner & 4 ? 1.0f : -1.0f);
        // Depth is w itself, before any division, so this test holds for corners behind the camera
        // too. One such corner rules out the whole block, since its faces could not be projected.
        const float depth = Project(point).depth;
        if (depth < _view.nearPlane)
            return false;
        farthest = std::max(farthest, depth);
    }
    // The block is drawn shrunk by a cell's width at its far end. A ray through any point of a cell then passes, at
    // the depth where the ray through the cell's centre meets the shrunk block, within that width of the meeting
    // point, and so inside the block: whatever lies deeper along it is hidden.
    const float shrink = _cellAtOneMetre * farthest;
    // A cell 1 / 128 metre wide at one metre is 0.5 metres wide at a farthest depth of 64. A half
    // axis of 2 metres then becomes 1.5, while one of 0.4 leaves nothing to draw.
    glm::mat3 inner;
    for (int axis = 0; axis < 3; ++axis) {
        const float length = glm::length(half[axis]);
        if (length <= shrink)
            return false;
        inner[axis] = half[axis] * ((length - shrink) / length);
    }
    for (int axis = 0; axis < 3; ++axis) {
        const int across = (axis + 1) % 3, up = (axis + 2) % 3;
        for (const float side : {-1.0f, 1.0f}) {
            const Vec3 face = block.centre + inner[axis] * side;
            // The half axis serves as the face's outward normal, which holds only because the axes
            // were found to be at right angles. Faces turned away lie behind the others and add
            // nothing.
            if (glm::dot(inner[axis] * side, face - _view.position) >= 0)
                continue;
            const auto corner = [&](float a, float b) { return Project(face + inner[across] * a + inner[up] * b); };
            const std::array corners{corner(-1, -1), corner(1, -1), corner(1, 1), corner(-1, 1)};
            const glm::mat3 cells(Vec3(corners[0].cell, 1), Vec3(corners[1].cell, 1), Vec3(corners[3].cell, 1));
            // The determinant is twice the area of the triangle of three corners. A face seen edge
            // on has almost none, and the matrix could not be inverted.
            if (std::abs(glm::determinant(cells)) < 1e-6f)
                continue;
            // Solves x * plane.x + y * plane.y + plane.z = inverse depth for three corners; the
            // fourth lies on the same plane. A face seen squarely at depth 4 gives (0, 0, 0.25).
            const Vec3 plane = glm::inverse(glm::transpose(cells)) *
                               Vec3(corners[0].inverseDepth, corners[1].inverseDepth, corners[3].inverseDepth);
            Fill({corners[0].cell, corners[1].cell, corners[2].cell, corners[3].cell}, plane);
        }
    }
    return true;
}

void OcclusionMap::Fill(const std::array<Vec2, 4>& corners, Vec3 plane) {
    Vec2 low = corners[0], high = corners[0];
    float area = 0;
    for (std::size_t index = 0; index < 4; ++index) {
        low = glm::min(low, corners[index]);
        high = glm::max(high, corners[index]);
        area += Cross(corners[index], corners[(index + 1) % 4]);
    }
    if (area == 0)
        return;
    // The corners may run either way round on the picture. The sign of the area turns every side's
    // test so that inside is positive.
    const float sign = area > 0 ? 1.0f : -1.0f;
    const int firstRow = std::max(static_cast<int>(std::floor(low.y)), 0);
    const int lastRow = std::min(static_cast<int>(std::floor(high.y)), _size.y - 1);
    for (int y = firstRow; y <= lastRow; ++y) {
        // Along the row through the cells' centres, each side keeps the centres on one side of a point.
        const float centreY = static_cast<float>(y) + 0.5f;
        float from = low.x, to = high.x;
        for (std::size_t index = 0; index < 4; ++index) {
            const Vec2 a = corners[index], side = corners[(index + 1) % 4] - a;
            // Inside where slope * x + offset >= 0.
            const float slope = -sign * side.y, offset = sign * (side.x * (centreY - a.y) + side.y * a.x);
            if (slope > 0)
                from = std::max(from, -offset / slope);
            else if (slope < 0)
                to = std::min(to, -offset / slope);
            else if (offset < 0)
                from = Infinity;
        }
        // Also skips rows that lie wholly outside a level side, for which the start was set to
        // infinity.
        if (from > to)
            continue;
        const auto width = static_cast<float>(_size.x);
        // Cell x has its centre at x + 0.5, so a span from 2.3 to 5.4 fills cells 2 to 4. Clamping
        // comes first so that the conversion to int stays in range.
        const int first = static_cast<int>(std::ceil(std::clamp(from, 0.0f, width) - 0.5f));
        const int last = std::min(static_cast<int>(std::floor(std::clamp(to, 0.0f, width) - 0.5f)), _size.x - 1);
        float* cell = &_cells[static_cast<std::size_t>(y * _size.x)];
        for (int x = first; x <= last; ++x)
            cell[x] = std::max(cell[x], plane.x * (static_cast<float>(x) + 0.5f) + plane.y * centreY + plane.z);
    }
}

bool OcclusionMap::Hides(const Bounds& bounds) const {
    if (_blocksDrawn == 0 || bounds.IsEmpty())
        return false;
    // The corners in clip space, from one corner and the steps along each axis.
    const Vec4 origin = _viewProjection * Vec4(bounds.min, 1);
    const Vec3 size = bounds.Size();
    // Each corner is the origin plus some of these steps, which spares a matrix product per
    // corner: corner 5, binary 101, adds the x and z steps.
    const std::array steps{_viewProjection[0] * size.x, _viewProjection[1] * size.y, _viewProjection[2] * size.z};
    Vec2 low{Infinity}, high{-Infinity};
    float nearest = 0;
    for (int corner = 0; corner < 8; ++corner) {
        Vec4 clip = origin;
        for (int axis = 0; axis < 3; ++axis)
            if (corner & (1 << axis))
                clip += steps[axis];
        if (clip.w < _view.nearPlane)
            return false;
        const float inverse = 1 / clip.w;
        const Vec2 cell = (Vec2(clip) * inverse * 0.5f + 0.5f) * Vec2(_size);
        low = glm::min(low, cell);
        high = glm::max(high, cell);
        // The whole box is judged by its nearest corner, which can only make it harder to hide.
        nearest = std::max(nearest, inverse);
    }
    // Takes in every cell the box's outline touches, not just those whose centres it covers. Parts
    // beyond the picture are ignored, but a box wholly outside it is not reported as hidden.
    const glm::ivec2 first = glm::max(glm::ivec2(glm::floor(low)), glm::ivec2(0));
    const glm::ivec2 last = glm::min(glm::ivec2(glm::floor(high)), _size - 1);
    if (first.x > last.x || first.y > last.y)
        return false;
    return HidesCells(first, last, nearest);
}

bool OcclusionMap::HidesCells(glm::ivec2 first, glm::ivec2 last, float inverseDepth) const {
    for (int tileY = first.y / TileCells; tileY <= last.y / TileCells; ++tileY) {
        for (int tileX = first.x / TileCells; tileX <= last.x / TileCells; ++tileX) {
            // If even the farthest cell of the tile is nearer than the box, all its cells are.
            // Otherwise only the cells shared with the range are read: for columns 5 to 18, the
            // first tile gives 5 to 7.
            if (_tileLeast[static_cast<std::size_t>(tileY * _tiles.x + tileX)] > inverseDepth)
                continue;
            const glm::ivec2 from = glm::max(first, glm::ivec2(tileX, tileY) * TileCells);
            const glm::ivec2 to = glm::min(last, glm::ivec2(tileX, tileY) * TileCells + TileCells - 1);
            for (int y = from.y; y <= to.y; ++y)
                for (int x = from.x; x <= to.x; ++x)
                    if (_cells[static_cast<std::size_t>(y * _size.x + x)] <= inverseDepth)
                        return false;
        }
    }
    return true;
}

// Has to follow the last change to the cells. Cells only grow nearer between resets, so an older
// summary may miss a shortcut but cannot hide too much.
void OcclusionMap::Summarise() {
    std::ranges::fill(_tileLeast, Infinity);
    for (int y = 0; y < _size.y; ++y)
        for (int x = 0; x < _size.x; ++x) {
            float& least = _tileLeast[static_cast<std::size_t>((y / TileCells) * _tiles.x + x / TileCells)];
            least = std::min(least, _cells[static_cast<std::size_t>(y * _size.x + x)]);
        }
}

} // namespace engine
