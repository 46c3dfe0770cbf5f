#pragma once

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/View.h"
#include "engine/render/draw/StaticBatches.h"
#include "engine/scene/Content.h"

#include <deque>

namespace engine {

class OcclusionMap;
class Renderer;
struct Sprite;

/// The planes round what a projection shows.
class Frustum {
public:
    explicit Frustum(const Mat4& viewProjection);

    bool Touches(const Bounds& bounds) const;
    /// Whether all of `bounds` lies within.
    bool Contains(const Bounds& bounds) const;
    /// Whether some of what `bounds` covers on its way along `sweep` lies within, or within `margin` metres of it.
    bool TouchesSwept(const Bounds& bounds, Vec3 sweep, float margin) const;

private:
    std::array<Vec4, 6> _planes;
};

/// Whether a thing shows in a picture or in its shadows, and how finely.
struct Sighting {
    bool inView = false;
    bool inShadows = false;
    /// To the nearest point of its bounds.
    float distance = 0;
    float radius = 0;
    /// In the world.
    Bounds bounds;
    /// Pieces below this size, in the mesh's own units, are left out. It moves in steps, so that copies share draws.
    float smallestPiece = 0;

    explicit operator bool() const { return inView || inShadows; }
};

/// The start of one sub-mesh, at one place.
struct MeshDraw {
    /// Held by the list.
    const Asset<Mesh>* mesh = nullptr;
    SubMesh range;
    const Material* material = nullptr;
    Mat4 transform{1};
    bool mirrored = false;
    float distance = 0;
    float radius = 0;
    /// In the world, round all that the draw can cover.
    Bounds bounds;
    std::span<const Mat4> skin;
    /// For a mesh of which only some pieces show: the runs of its indices that are drawn, all within `range`.
    std::span<const SubMesh> runs;
    /// Merged scenery, drawn where its mesh stands in the plain material and never by anything else, so that its
    /// light is the same in every frame until the atmosphere changes.
    bool scenery = false;
};

/// The values are known to the effect shader.
enum class EffectLook { Soft, Puff, Chip, Beam, Textured };

/// A corner of an `EffectQuad`.
struct EffectCorner {
    Vec3 position;
    /// -1..1 across a particle, 0..1 across a sprite; on a beam: pulse phase, -1..1 across, ripple phase.
    Vec3 uv;
    Color color;
};

/// An unlit, see-through quadrangle.
struct EffectQuad {
    std::array<EffectCorner, 4> corners;
    EffectLook look = EffectLook::Soft;
    bool additive = false;
    Asset<Sprite> sprite;
    float distance = 0;
};

/// All that one picture shows, culled as it is collected.
class DrawList {
public:
    /// `sunProjection` spans the shadow map, when there is one.
    DrawList(const View& view, const std::optional<Mat4>& sunProjection);

    const View& GetView() const { return _view; }
    Sighting Sight(const Bounds& localBounds, const Pose& pose, bool castsShadows) const;
    /// Without a renderer, the mesh is drawn in its own colours. With a skin, `transform` is not used.
    void AddMesh(const Asset<Mesh>& mesh, const Mat4& transform, const Sighting& sighting, const Renderer* renderer,
                 std::vector<Mat4> skin = {});
    /// A batch of merged scenery, which nothing else draws. Its pieces are culled one at a time: in view against the
    /// view and by their own distance, in the shadows against `shadowsWithin` (the whole map if not given) and by the
    /// sighting's smallest piece.
    void AddScenery(const StaticBatches::Batch& batch, const Sighting& sighting,
                    const Frustum* shadowsWithin = nullptr);
    void AddEffect(EffectQuad quad);
    /// From now on, what `map` hides is not in view. It must outlive the list.
    void LeaveOutWhatIsHidden(const OcclusionMap& map) { _hidden = &map; }
    /// Once all is added: leaves out the casters whose shadows fall wholly out of the view or below all that it shows.
    /// A shadow falls by `fall` for each metre down; `margin` is as far as a pixel may read the shadows beside it.
    void LeaveOutUnseenShadows(Vec3 fall, float margin);

    std::vector<MeshDraw> opaque;
    std::vector<MeshDraw> transparent;
    std::vector<MeshDraw> shadowCasters;
    std::vector<EffectQuad> effects;

private:
    /// In metres, for a thing drawn at its own size.
    float SmallestPieceAt(float distance) const;
    /// Draws the runs, which are not empty, of the draw's mesh.
    void SetRuns(MeshDraw& draw, std::vector<SubMesh> runs);

    View _view;
    Frustum _frustum;
    std::optional<Frustum> _sunFrustum;
    const OcclusionMap* _hidden = nullptr;
    /// The size of the smallest piece worth drawing, one metre away.
    float _finestAtOneMetre;
    std::deque<Asset<Mesh>> _meshes;
    std::vector<std::vector<Mat4>> _skins;
    std::vector<std::vector<SubMesh>> _runs;
};

} // namespace engine
