/*
 * Collects what one picture draws and leaves out what would not show. A caller first asks `Sight`
 * about a thing's bounds, then passes the resulting `Sighting` to `AddMesh` or `AddScenery`, which
 * choose the mesh pieces worth drawing and file them as opaque, transparent or shadow-casting
 * draws. Effects are culled by `AddEffect` on their own. The draws point into storage held by the
 * list, so they are valid only as long as it lives. `LeaveOutUnseenShadows` comes last, since it
 * judges casters by everything already collected.
 */
#include "engine/render/draw/DrawList.h"

#include "engine/render/Renderer.h"
#include "engine/render/draw/OcclusionMap.h"

namespace engine {
namespace {

constexpr float SmallestPieceInPixels = 4.5f;
/// Below this, in metres, nothing is gained by leaving pieces out.
constexpr float FirstDetailStep = 0.06f;
/// In metres.
constexpr float PieceByPieceRadius = 30;
// Draws keep its address, so it has to outlive every list.
constexpr Material Plain;

SubMesh LargePieces(const Mesh& mesh, SubMesh whole, float smallest) {
    const auto first = std::ranges::lower_bound(mesh.pieces, whole.firstIndex, {}, &MeshPiece::firstIndex);
    const int end = whole.firstIndex + whole.indexCount;
    const auto cut = std::partition_point(first, mesh.pieces.end(), [&](const MeshPiece& piece) {
        return piece.firstIndex < end && piece.size >= smallest;
    });
    return {whole.firstIndex, (cut == mesh.pieces.end() ? end : cut->firstIndex) - whole.firstIndex};
}

/// The pieces of `whole` down to the size `smallest` that `shows`, joined where they follow each other. Pieces come
/// largest first.
std::vector<SubMesh> ShownRuns(const Mesh& mesh, SubMesh whole, float smallest, auto shows) {
    std::vector<SubMesh> runs;
    const int end = whole.firstIndex + whole.indexCount;
    for (auto piece = std::ranges::lower_bound(mesh.pieces, whole.firstIndex, {}, &MeshPiece::firstIndex);
         piece != mesh.pieces.end() && piece->firstIndex < end && piece->size >= smallest; ++piece) {
        if (!shows(*piece))
            continue;
        // Joining saves draws: if the middle one of three successive pieces is hidden, two runs
        // remain; if all show, just one.
        if (!runs.empty() && runs.back().firstIndex + runs.back().indexCount == piece->firstIndex)
            runs.back().indexCount += piece->indexCount;
        else
            runs.push_back({piece->firstIndex, piece->indexCount});
    }
    return runs;
}

} // namespace

Frustum::Frustum(const Mat4& viewProjection) {
    // A point is inside when each of its clip coordinates lies in -w..w, so the last row plus or
    // minus another gives a plane that is positive inside. The planes are not scaled to unit
    // normals.
    const Mat4 rows = glm::transpose(viewProjection);
    for (int index = 0; index < 3; ++index) {
        _planes[2 * index] = rows[3] + rows[index];
        _planes[2 * index + 1] = rows[3] - rows[index];
    }
}

bool Frustum::Touches(const Bounds& bounds) const {
    const Vec3 centre = bounds.Center(), half = bounds.Size() / 2.0f;
    return std::ranges::all_of(_planes, [&](const Vec4& plane) {
        // Tests the corner farthest along the plane's normal. A box is rejected only if it lies
        // wholly beyond one plane, so one outside near an edge of the frustum may still pass.
        return glm::dot(Vec3(plane), centre) + plane.w + glm::dot(glm::abs(Vec3(plane)), half) >= 0;
    });
}

bool Frustum::TouchesSwept(const Bounds& bounds, Vec3 sweep, float margin) const {
    // What the box covers on its way is the hull of where it starts and ends, which lies wholly beyond a plane just
    // when both ends do.
    const Vec3 centre = bounds.Center(), half = bounds.Size() / 2.0f;
    return std::ranges::all_of(_planes, [&](const Vec4& plane) {
        const Vec3 normal(plane);
        const float within = glm::dot(normal, centre) + plane.w + glm::dot(glm::abs(normal), half);
        // `margin` is in metres but the planes are not normalized, hence the factor of the
        // normal's length.
        return std::max(within, within + glm::dot(normal, sweep)) + margin * glm::length(normal) >= 0;
    });
}

bool Frustum::Contains(const Bounds& bounds) const {
    const Vec3 centre = bounds.Center(), half = bounds.Size() / 2.0f;
    return std::ranges::all_of(_planes, [&](const Vec4& plane) {
        // Subtracting the extent tests the corner nearest to being outside.
        return glm::dot(Vec3(plane), centre) + plane.w - glm::dot(glm::abs(Vec3(plane)), half) >= 0;
    });
}

DrawList::DrawList(const View& view, const std::optional<Mat4>& sunProjection)
    : _view(view), _frustum(view.ViewProjection()), _sunFrustum(sunProjection),
      _finestAtOneMetre(SmallestPieceInPixels * 2 * view.HalfHeightAtOneMetre() / static_cast<float>(view.size.y)) {}

Sighting DrawList::Sight(const Bounds& localBounds, const Pose& pose, bool castsShadows) const {
    const float scale = std::max({std::abs(pose.scale.x), std::abs(pose.scale.y), std::abs(pose.scale.z)});
    // Also keeps the division by `scale` below from meeting zero.
    if (localBounds.IsEmpty() || scale == 0)
        return {};
    const Bounds bounds = localBounds.Transformed(pose);
    // Being hidden affects only the view: a thing behind another can still cast a shadow that is
    // seen.
    Sighting sighting{_frustum.Touches(bounds) && !(_hidden && _hidden->Hides(bounds)),
                      castsShadows && _sunFrustum && _sunFrustum->Touches(bounds)};
    sighting.distance = bounds.DistanceTo(_view.position);
    sighting.radius = glm::length(bounds.Size()) / 2;
    sighting.bounds = bounds;
    // Converts metres to the mesh's units. At scale 2, a limit of 0.12 metres becomes 0.06.
    sighting.smallestPiece = SmallestPieceAt(sighting.distance) / scale;
    return sighting;
}

// Rounds down to 0.06 times a power of two, so no piece above the exact limit is lost. With 60
// degrees and 720 rows the limit is about 0.0072 per metre of distance: 8 metres gives 0, 10 gives
// 0.06 and 30 gives 0.12 rather than 0.22.
float DrawList::SmallestPieceAt(float distance) const {
    const float steps = distance * _finestAtOneMetre / FirstDetailStep;
    return steps >= 1 ? std::ldexp(FirstDetailStep, std::ilogb(steps)) : 0;
}

void DrawList::SetRuns(MeshDraw& draw, std::vector<SubMesh> runs) {
    const int end = runs.back().firstIndex + runs.back().indexCount;
    draw.range = {runs.front().firstIndex, end - runs.front().firstIndex};
    // A single run is fully described by `range`. The span stays valid when `_runs` grows, because
    // moving the inner vectors leaves their elements in place; the same holds for `_skins`.
    if (runs.size() > 1)
        draw.runs = _runs.emplace_back(std::move(runs));
}

void DrawList::AddMesh(const Asset<Mesh>& mesh, const Mat4& transform, const Sighting& sighting,
                       const Renderer* renderer, std::vector<Mat4> skin) {
    // The draw points at the element itself, which a deque, unlike a vector, does not move when it
    // grows at the end.
    MeshDraw draw{.mesh = &_meshes.emplace_back(mesh), .transform = transform, .distance = sighting.distance};
    draw.radius = sighting.radius;
    draw.bounds = sighting.bounds;
    draw.mirrored = glm::determinant(glm::mat3(skin.empty() ? transform : skin.front())) < 0;
    // A figure is made of small pieces that are all missed.
    const float smallest = sighting.smallestPiece / (skin.empty() ? 1 : 2);
    // What is much wider than a square of scenery is seen piece by piece, as scenery is.
    const bool byPieces = skin.empty() && sighting.radius > PieceByPieceRadius && mesh->pieces.size() > 1;
    const float scale = byPieces ? std::max({glm::length(Vec3(transform[0])), glm::length(Vec3(transform[1])),
                                             glm::length(Vec3(transform[2]))})
                                 : 1;
    // Judges a piece at its own distance, in metres. `smallest` was worked out for the nearest
    // point of the whole mesh, so it is merely a first, looser limit.
    const auto shows = [&](const MeshPiece& piece) {
        const Bounds bounds = piece.bounds.Transformed(transform);
        return _frustum.Touches(bounds) && piece.size * scale >= SmallestPieceAt(bounds.DistanceTo(_view.position)) &&
               !(_hidden && _hidden->Hides(bounds));
    };
    if (!skin.empty())
        draw.skin = _skins.emplace_back(std::move(skin));
    for (std::size_t slot = 0; slot < mesh->subMeshes.size(); ++slot) {
        draw.material = renderer ? &renderer->DrawnMaterial(slot) : &Plain;
        const auto addTo = [&](std::vector<MeshDraw>& draws, float smallestPiece) {
            draw.range = LargePieces(*mesh, mesh->subMeshes[slot], smallestPiece);
            if (draw.range.indexCount > 0)
                draws.push_back(draw);
        };
        if (sighting.inView && byPieces) {
            std::vector<SubMesh> runs = ShownRuns(*mesh, mesh->subMeshes[slot], smallest, shows);
            if (!runs.empty()) {
                // The runs are set on the copy in the list, so that they do not carry over to the
                // next slot or to the shadow draw.
                MeshDraw& shown = (draw.material->IsTransparent() ? transparent : opaque).emplace_back(draw);
                SetRuns(shown, std::move(runs));
            }
        } else if (sighting.inView) {
            addTo(draw.material->IsTransparent() ? transparent : opaque, smallest);
        }
        // Shadows take all pieces that are large enough, including those out of view, as their
        // shadows may reach into it.
        if (sighting.inShadows && !draw.material->IsTransparent())
            addTo(shadowCasters, smallest);
    }
}

void DrawList::AddScenery(const StaticBatches::Batch& batch, const Sighting& sighting, const Frustum* shadowsWithin) {
    const Mesh& mesh = *batch.mesh;
    // A batch spans a square of the map, so many of its pieces can lie out of sight, or too far beyond its nearest
    // point to show. Its pieces come largest first, and none is nearer than the batch.
    const auto add = [&](std::vector<MeshDraw>& draws, auto shows) {
        std::vector<SubMesh> runs = ShownRuns(mesh, mesh.subMeshes.front(), sighting.smallestPiece, shows);
        if (runs.empty())
            return;
        SetRuns(draws.emplace_back(MeshDraw{.mesh = &_meshes.emplace_back(batch.mesh),
                                            .material = &Plain,
                                            .distance = sighting.distance,
                                            .radius = sighting.radius,
                                            .bounds = sighting.bounds,
                                            .scenery = true}),
                std::move(runs));
    };
    if (sighting.inView) {
        const bool wholeInView = _frustum.Contains(sighting.bounds);
        const Vec3 farthest =
            glm::max(glm::abs(_view.position - sighting.bounds.min), glm::abs(_view.position - sighting.bounds.max));
        // The limit at the batch's farthest corner. A piece at least this large shows anywhere in
        // the batch, which spares measuring its own distance.
        const float shownAnywhere = SmallestPieceAt(glm::length(farthest));
        add(opaque, [&](const MeshPiece& piece) {
            // Used without a transform, so the batch's pieces must already be in world space.
            const Bounds& bounds = piece.bounds;
            if (!wholeInView && !_frustum.Touches(bounds))
                return false;
            return (piece.size >= shownAnywhere || piece.size >= SmallestPieceAt(bounds.DistanceTo(_view.position))) &&
                   !(_hidden && _hidden->Hides(bounds));
        });
    }
    if (sighting.inShadows) {
        // Without `shadowsWithin` this needs the sun's frustum, which exists whenever `Sight` of
        // this list reported `inShadows`.
        const Frustum& within = shadowsWithin ? *shadowsWithin : *_sunFrustum;
        add(shadowCasters, [&](const MeshPiece& piece) { return within.Touches(piece.bounds); });
    }
}

void DrawList::LeaveOutUnseenShadows(Vec3 fall, float margin) {
    float lowest = Infinity;
    for (const std::vector<MeshDraw>* draws : {&opaque, &transparent})
        for (const MeshDraw& draw : *draws)
            lowest = std::min(lowest, draw.bounds.min.y);
    // A shadow is followed from the caster's top down to the lowest thing shown: a top at 12 and a
    // lowest point of 2 sweep the box by ten times `fall`. With nothing opaque or transparent in
    // view, all casters go; effects do not count.
    std::erase_if(shadowCasters, [&](const MeshDraw& caster) {
        return lowest == Infinity ||
               !_frustum.TouchesSwept(caster.bounds, fall * std::max(caster.bounds.max.y - lowest, 0.0f), margin);
    });
}

void DrawList::AddEffect(EffectQuad quad) {
    Bounds bounds;
    for (const EffectCorner& corner : quad.corners)
        bounds.Include(corner.position);
    if (!_frustum.Touches(bounds))
        return;
    // Measured to the middle of the quad, replacing any distance the caller set.
    quad.distance = glm::distance(bounds.Center(), _view.position);
    effects.push_back(std::move(quad));
}

} // namespace engine
