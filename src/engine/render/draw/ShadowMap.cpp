#include "engine/render/draw/ShadowMap.h"

#include "engine/render/Environment.h"
#include "engine/render/draw/StaticBatches.h"

#include <glm/gtc/matrix_transform.hpp>

namespace engine {
namespace {

/// The area's centre lies this share of its radius ahead of the camera.
constexpr float Lead = 0.6f;
constexpr float ReachInRadii = 1.4f;
constexpr float DepthInRadii = 3;
constexpr float DepthStepInRadii = 0.5f;
constexpr float LowestSunSine = 0.15f;
constexpr float StepsAcross = 16;
/// Above this height the area doubles with each doubling of the camera's height.
constexpr float LowFlight = 30;
constexpr int MostDoublings = 3;
constexpr float SmallestCasterInTexels = 10;
/// How far from a whole number of tiles a move of the area may be, for rounding.
constexpr float WholeTileSlack = 0.01f;
/// A caster's edge may fall on the texel beside the one its bounds end in.
constexpr float CasterMarginInTexels = 1;

} // namespace

ShadowArea::ShadowArea(const View& view, const Atmosphere& atmosphere) {
    const int doublings = std::ilogb(std::max(2 * view.position.y / LowFlight, 1.0f));
    const float radius = std::ldexp(atmosphere.shadowRange, std::min(doublings, MostDoublings));
    // The map is sheared to lie along x and z, so the shadows of kerbs and eaves follow its rows without steps.
    const Vec3 sun = atmosphere.TowardsSun(), slant = sun / std::max(sun.y, LowestSunSine);
    const glm::mat3 toSunSpace = glm::transpose(glm::mat3({1, -slant.x, 0}, {0, -slant.z, 1}, -sun));
    const float step = 2 * radius / StepsAcross;
    const Vec3 ahead = view.position + view.rotation * axis::Forward * radius * Lead;
    // Across the sun it moves in whole tiles of the map; along it, where a move only shifts every depth, by far more.
    const Vec3 snap(step, step, radius * DepthStepInRadii);
    const Vec3 centre = glm::round(toSunSpace * ahead / snap) * snap;
    projection = glm::scale(Mat4(1), 1.0f / (Vec3(1, 1, DepthInRadii) * radius)) * glm::translate(Mat4(1), -centre) *
                 Mat4(toSunSpace);
    reach = radius * ReachInRadii;
    fall = -Vec3(slant.x, 1, slant.z);
    texel = 2 * radius / ShadowMap::Size;
}

Mat4 ShadowArea::ToMap() const {
    return Pose{Vec3(0.5f), {}, Vec3(0.5f)}.Matrix() * projection;
}

ShadowMap::ShadowMap() {
    _depth.Bind();
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
    glBindTexture(GL_TEXTURE_2D, 0);
}

void ShadowMap::Draw(const ShadowArea& area, const std::shared_ptr<const StaticBatches>& scenery,
                     std::vector<MeshDraw>& casters, MeshPainter& painter) {
    const gl::SavedState saved;
    // Only the faces turned away from the sun are drawn, so a lit face can never shadow itself.
    glCullFace(GL_FRONT);
    TileSet stale;
    // Whether the map holds the scenery alone, so that every caster has to be drawn.
    bool bare = false;
    if (_drawnScenery.lock() != scenery) {
        DrawScenery(area, *scenery, painter, _sceneryTarget, {0, 0, Size, Size});
        stale.set();
    } else if (_drawnProjection != area.projection) {
        if (const std::optional<glm::ivec2> moved = TilesMoved(_drawnProjection, area.projection)) {
            MoveScenery(area, *scenery, painter, *moved * TileSize);
            bare = true;
        } else {
            DrawScenery(area, *scenery, painter, _sceneryTarget, {0, 0, Size, Size});
            stale.set();
        }
    }
    _drawnScenery = scenery;
    if (_drawnProjection != area.projection) {
        _drawnProjection = area.projection;
        _drawnCasters.clear();
    }
    // A caster drawn again just as before writes the depths that are there already, so only the tiles under what
    // moved, came or went are restored, and only the casters over them are drawn.
    std::vector<Footprint> footprints;
    footprints.reserve(casters.size());
    for (const MeshDraw& caster : casters)
        footprints.push_back(FootprintOf(caster, area));
    for (Footprint& footprint : footprints)
        if (const auto same = std::ranges::find(_drawnCasters, footprint); same != _drawnCasters.end())
            same->tiles.reset();
        else
            stale |= footprint.tiles;
    for (const Footprint& gone : _drawnCasters)
        stale |= gone.tiles;
    _drawnCasters = std::move(footprints);

    _target.Bind();
    glBindFramebuffer(GL_READ_FRAMEBUFFER, _sceneryTarget.Id());
    if (!bare)
        Restore(stale);
    std::vector<MeshDraw> redrawn;
    for (std::size_t index = 0; index < casters.size(); ++index)
        if (bare || (_drawnCasters[index].tiles & stale).any())
            redrawn.push_back(casters[index]);
    MeshPainter::SortForInstancing(redrawn);
    painter.Draw(redrawn, {area.projection});
    glCullFace(GL_BACK);
    _depth.Bind(MeshPass::ShadowUnit);
}

void ShadowMap::Restore(const TileSet& tiles) {
    // A run of tiles along a row is one copy.
    for (int row = 0; row < Tiles; ++row) {
        for (int column = 0; column < Tiles;) {
            if (!tiles[row * Tiles + column]) {
                ++column;
                continue;
            }
            const int first = column;
            while (column < Tiles && tiles[row * Tiles + column])
                ++column;
            glBlitFramebuffer(first * TileSize, row * TileSize, column * TileSize, (row + 1) * TileSize,
                              first * TileSize, row * TileSize, column * TileSize, (row + 1) * TileSize,
                              GL_DEPTH_BUFFER_BIT, GL_NEAREST);
        }
    }
}

ShadowMap::Footprint ShadowMap::FootprintOf(const MeshDraw& caster, const ShadowArea& area) {
    Footprint footprint{*caster.mesh, caster.range, caster.transform, {caster.skin.begin(), caster.skin.end()}};
    const Mat4 toMap = area.ToMap();
    Vec2 least(Infinity), most(-Infinity);
    for (int corner = 0; corner < 8; ++corner) {
        const Vec3 point(corner & 1 ? caster.bounds.max.x : caster.bounds.min.x,
                         corner & 2 ? caster.bounds.max.y : caster.bounds.min.y,
                         corner & 4 ? caster.bounds.max.z : caster.bounds.min.z);
        const Vec2 texel = Vec2(toMap * Vec4(point, 1)) * static_cast<float>(Size);
        least = glm::min(least, texel);
        most = glm::max(most, texel);
    }
    const auto tileOf = [](Vec2 texel) { return glm::ivec2(glm::floor(texel / static_cast<float>(TileSize))); };
    const glm::ivec2 first = glm::max(tileOf(least - CasterMarginInTexels), 0);
    const glm::ivec2 last = glm::min(tileOf(most + CasterMarginInTexels), Tiles - 1);
    for (int row = first.y; row <= last.y; ++row)
        for (int column = first.x; column <= last.x; ++column)
            footprint.tiles.set(row * Tiles + column);
    return footprint;
}

std::optional<glm::ivec2> ShadowMap::TilesMoved(const Mat4& from, const Mat4& to) {
    if (glm::mat3(from) != glm::mat3(to) || from[3].z != to[3].z || from[3].w != to[3].w)
        return std::nullopt;
    // A point's texel moves by half the map's size for each unit that its place in the projection moves.
    const Vec2 tiles = Vec2(to[3] - from[3]) * (Size / 2.0f / TileSize);
    const glm::ivec2 whole(glm::round(tiles));
    if (glm::any(glm::greaterThan(glm::abs(tiles - Vec2(whole)), Vec2(WholeTileSlack))) ||
        glm::any(glm::greaterThanEqual(glm::abs(whole), glm::ivec2(Tiles))))
        return std::nullopt;
    return whole;
}

void ShadowMap::MoveScenery(const ShadowArea& area, const StaticBatches& scenery, MeshPainter& painter,
                            glm::ivec2 shift) {
    // What both areas share is copied across to where it now lies, by way of the other map.
    const glm::ivec2 from = glm::max(-shift, 0), to = glm::min(glm::ivec2(Size) - shift, Size);
    _target.Bind();
    glBindFramebuffer(GL_READ_FRAMEBUFFER, _sceneryTarget.Id());
    glBlitFramebuffer(from.x, from.y, to.x, to.y, from.x + shift.x, from.y + shift.y, to.x + shift.x, to.y + shift.y,
                      GL_DEPTH_BUFFER_BIT, GL_NEAREST);
    // Only the strips that come into the area are drawn.
    if (shift.x != 0)
        DrawScenery(area, scenery, painter, _target,
                    shift.x > 0 ? glm::ivec4(0, 0, shift.x, Size) : glm::ivec4(Size + shift.x, 0, Size, Size));
    if (shift.y != 0)
        DrawScenery(area, scenery, painter, _target,
                    shift.y > 0 ? glm::ivec4(0, 0, Size, shift.y) : glm::ivec4(0, Size + shift.y, Size, Size));
    _sceneryTarget.Bind();
    glBindFramebuffer(GL_READ_FRAMEBUFFER, _target.Id());
    glBlitFramebuffer(0, 0, Size, Size, 0, 0, Size, Size, GL_DEPTH_BUFFER_BIT, GL_NEAREST);
}

void ShadowMap::DrawScenery(const ShadowArea& area, const StaticBatches& scenery, MeshPainter& painter,
                            const gl::Framebuffer& target, glm::ivec4 texels) {
    // The frustum is cropped to the texels drawn, so that the scenery beyond them is left out.
    const Vec2 least = Vec2(texels.x, texels.y) / static_cast<float>(Size) * 2.0f - 1.0f;
    const Vec2 most = Vec2(texels.z, texels.w) / static_cast<float>(Size) * 2.0f - 1.0f;
    const Mat4 crop =
        glm::scale(Mat4(1), Vec3(2.0f / (most - least), 1)) * glm::translate(Mat4(1), Vec3(-(least + most) / 2.0f, 0));
    const Frustum frustum(crop * area.projection);
    const Sighting sighting{.inShadows = true, .smallestPiece = area.texel * SmallestCasterInTexels};
    DrawList list({}, area.projection);
    for (const StaticBatches::Batch& batch : scenery.Batches())
        if (batch.castsShadows && frustum.Touches(batch.mesh->bounds))
            list.AddScenery(batch, sighting, &frustum);
    target.Bind();
    glEnable(GL_SCISSOR_TEST);
    glScissor(texels.x, texels.y, texels.z - texels.x, texels.w - texels.y);
    glClear(GL_DEPTH_BUFFER_BIT);
    painter.Draw(list.shadowCasters, {area.projection});
    glDisable(GL_SCISSOR_TEST);
}

} // namespace engine
