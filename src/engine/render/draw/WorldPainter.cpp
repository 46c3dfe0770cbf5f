/*
 * Paints one picture of the world: it gathers what is to be drawn in a DrawList, then issues it in
 * passes. The occlusion map is filled before anything is submitted, and the shadow map is drawn
 * before the passes that read it. Opaque meshes come first, then the sky behind them, then
 * transparent meshes and effects blended on top. The sky dome is kept between pictures and rebuilt
 * when its colours or the sun's angle change.
 */
#include "engine/render/draw/WorldPainter.h"

#include "engine/core/Keyframes.h"
#include "engine/render/Renderer.h"
#include "engine/render/Rendering.h"
#include "engine/render/draw/StaticBatches.h"

namespace engine {
namespace {

constexpr float SkyRadius = 100;
/// How far from its own place a pixel may read the shadow map, with room to spare.
constexpr float ShadowBlurInTexels = 4;
constexpr float CloudDegreesPerSecond = 0.15f;
/// The sky is squeezed into the depths beyond this, behind the whole world.
constexpr float SkyDepth = 0.9999f;

constexpr Color SunDisc{1, 0.99f, 0.9f};

/// Degrees from a pole, and how much of the sun's colour lies over the sky there.
struct SkyRing {
    float degrees = 0;
    float sunShare = 0;
};

// The direction has unit length, so its y is the sine of its height: at 10 degrees, about 0.174,
// the colour is 40% of the way from horizon to zenith.
Color SkyColor(const Atmosphere& air, Vec3 direction) {
    const Curve blueByHeight{{{0.035f, 0}, {0.174f, 0.4f}, {0.375f, 0.72f}, {0.643f, 0.95f}, {1, 1}}};
    return Lerp(air.horizon, air.zenith, blueByHeight.Evaluate(direction.y));
}

// Rings must be given outward from the pole, as each is joined to the one before it. A ring at 0
// degrees is a single point repeated.
void AddRings(Mesh& mesh, const Atmosphere& air, Quat pole, float radius, std::initializer_list<SkyRing> rings) {
    constexpr std::uint32_t Sides = 20;
    for (const SkyRing& ring : rings) {
        const auto first = static_cast<std::uint32_t>(mesh.positions.size());
        for (std::uint32_t side = 0; side < Sides; ++side) {
            const Vec3 direction =
                pole * Euler(0, 0, 360.0f * side / Sides) * Euler(ring.degrees, 0, 0) * axis::Forward;
            mesh.AddVertex(direction * radius, -direction, Lerp(SkyColor(air, direction), SunDisc, ring.sunShare), 1);
            // The vertex with the same side on the previous ring is Sides back, so the first ring
            // joins nothing. On the second ring the last side has here = 39 and next = 20, which
            // closes the circle with (39, 19, 20) and (20, 19, 0).
            if (const std::uint32_t here = first + side, next = first + (side + 1) % Sides; &ring != rings.begin())
                mesh.indices.insert(mesh.indices.end(), {here, here - Sides, next, next, here - Sides, next - Sides});
        }
    }
}

Asset<Mesh> BuildDome(const Atmosphere& air) {
    const auto mesh = std::make_shared<Mesh>();
    // The dome stops 2 degrees above the horizon, where SkyColor is down to the horizon colour.
    // Draw clears the background to the same colour, so the rim does not show.
    AddRings(*mesh, air, LookRotation(axis::Up, axis::Forward), SkyRadius * 2, {{0}, {50}, {68}, {80}, {88}});
    // The sun's cap lies inside the dome and so in front of it. Its last ring has no share of the
    // sun and blends into the sky.
    AddRings(*mesh, air, LookRotation(air.TowardsSun()), SkyRadius * 1.8f,
             {{0, 1}, {2.6f, 1}, {3, 0.55f}, {6, 0.2f}, {10, 0.05f}, {15, 0}});
    mesh->MakeOnePiece();
    return mesh;
}

} // namespace

WorldPainter::WorldPainter(Rendering& rendering) : _meshes(rendering.Counters()), _effects(rendering) {}

void WorldPainter::Draw(const View& view, const Subject& subject) {
    const Atmosphere& air = subject.atmosphere;
    std::optional<ShadowArea> area;
    if (subject.withSky && air.shadowRange > 0)
        area.emplace(view, air);

    DrawList list(view, area ? std::optional(area->projection) : std::nullopt);
    if (subject.leaveOutHidden) {
        // Emptied but not freed, so the storage serves the next picture.
        _looseBlocks.clear();
        for (const Renderer* renderer : subject.renderers)
            renderer->AddBlocks(_looseBlocks);
        _hidden.Reset(view);
        _hidden.Draw({subject.scenery->Blocks(), _looseBlocks});
        list.LeaveOutWhatIsHidden(_hidden);
    }
    for (const Renderer* renderer : subject.renderers)
        renderer->Submit(list);
    for (const StaticBatches::Batch& batch : subject.scenery->Batches())
        if (const Sighting sighting = list.Sight(batch.mesh->bounds, {}, false))
            list.AddScenery(batch, sighting);
    // The margin is turned from texels into metres: with texels of 0.125 metres it is 0.5.
    if (area && subject.leaveOutHidden)
        list.LeaveOutUnseenShadows(area->fall, ShadowBlurInTexels * area->texel);

    _meshes.StartPicture(list);
    // The end of this method leaves blending on, depth writes off and culling off, so all are set
    // afresh. glClear obeys the depth mask and the scissor, and would otherwise leave old depths
    // behind.
    glDisable(GL_BLEND);
    glDisable(GL_SCISSOR_TEST);
    glEnable(GL_CULL_FACE);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_TRUE);
    MeshPass pass{
        .viewProjection = view.ViewProjection(), .atmosphere = &air, .fog = subject.withSky, .time = subject.time};
    if (area) {
        _shadows.Draw(*area, subject.scenery, list.shadowCasters, _meshes);
        pass.toShadowMap = area->ToMap();
        pass.shadowReach = area->reach;
    }

    // Without a sky the background has zero alpha, so uncovered pixels stay transparent.
    const Color background = subject.withSky ? air.horizon : Color{0, 0, 0, 0};
    glClearColor(background.r, background.g, background.b, background.a);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    MeshPainter::SortForInstancing(list.opaque);
    _meshes.Draw(list.opaque, pass);
    // Drawn after the opaque meshes, so that pixels they cover fail the depth test and cost no
    // shading.
    if (subject.withSky)
        DrawSky(view, subject);

    glEnable(GL_BLEND);
    // Colours are expected to be multiplied by their alpha already; one with zero alpha simply
    // adds light.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDepthMask(GL_FALSE);
    DrawTransparent(list.transparent, pass);
    glDisable(GL_CULL_FACE);
    _effects.Draw(list.effects, pass.viewProjection, subject.time);
}

// The view is taken by value, as its position and planes are changed here.
void WorldPainter::DrawSky(View view, const Subject& subject) {
    const Atmosphere& air = subject.atmosphere;
    if (const std::tuple look{air.zenith, air.horizon, air.sunAngle}; !_dome || look != _domeLook) {
        _dome = BuildDome(air);
        _domeLook = look;
    }
    // Centred on the camera, the sky never comes nearer as the camera moves. The planes at 40 and
    // 250 enclose the shells at 180 and 200.
    view.position = {};
    view.nearPlane = SkyRadius * 0.4f;
    view.farPlane = SkyRadius * 2.5f;
    DrawList list(view, std::nullopt);
    if (air.clouds) {
        // Wrapped to a single turn: after 3000 seconds, 450 degrees become 90.
        const auto drift = static_cast<float>(std::fmod(subject.time * CloudDegreesPerSecond, 360));
        list.AddMesh(air.clouds->SharedMesh(), glm::mat4_cast(Euler(0, drift, 0)), {.inView = true}, nullptr);
    }
    list.AddMesh(_dome, Mat4(1), {.inView = true}, nullptr);
    glDepthRangef(SkyDepth, 1);
    _meshes.Draw(list.opaque, {.viewProjection = view.ViewProjection(), .atmosphere = &air, .fog = false});
    // Must be put back, or the transparent meshes that follow would be tested at the sky's depths.
    glDepthRangef(0, 1);
}

void WorldPainter::DrawTransparent(std::vector<MeshDraw>& draws, const MeshPass& pass) {
    // Farthest first, as blending needs. Both steps are stable, so each group keeps this order
    // after the split.
    std::ranges::stable_sort(draws, std::greater(), &MeshDraw::distance);
    const auto ghosts = std::ranges::stable_partition(draws, [](const MeshDraw& draw) { return !draw.material->flat; });
    _meshes.Draw({draws.begin(), ghosts.begin()}, pass);
    if (ghosts.empty())
        return;
    // A flat material shows only its nearest surface, or the shapes inside would show through as a tangle.
    glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
    glDepthMask(GL_TRUE);
    // Lays down depths alone. The second pass then colours only surfaces at those depths, which
    // the GL_LEQUAL set in Draw lets through.
    _meshes.Draw(ghosts, {pass.viewProjection});
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glDepthMask(GL_FALSE);
    _meshes.Draw(ghosts, pass);
}

} // namespace engine
