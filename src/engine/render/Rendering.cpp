/*
 * Draws the scene through one `WorldPainter`, to the screen, into memory or as a photograph of
 * chosen objects, and keeps the textures painted for sprites. Renderers enter and leave two lists
 * here, and a change to the batched one discards the batches until the next picture of the world.
 * A context must be current before the GPU side is made, and everything that may run in the middle
 * of a pass saves the GL state first.
 */
#include "engine/render/Rendering.h"

#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Studio.h"
#include "engine/render/Terrain.h"
#include "engine/render/draw/StaticBatches.h"
#include "engine/render/draw/WorldPainter.h"
#include "engine/render/effects/LineRenderer.h"
#include "engine/render/effects/ParticleSystem.h"
#include "engine/render/effects/SpriteRenderer.h"
#include "engine/render/gl/OffscreenContext.h"

namespace engine {
namespace {

/// The sun of a picture without a sky stands over the photographer's shoulder.
constexpr Vec2 StudioSunAngle{180 + 38, 45};

/// The colour and depth that a picture is drawn into, away from the screen.
struct OffscreenTarget {
    explicit OffscreenTarget(glm::ivec2 size) : color(size, GL_RGBA8), depth(size, GL_DEPTH_COMPONENT24) {}

    // Both textures are declared ahead of the framebuffer, which is built from them.
    gl::Texture color;
    gl::Texture depth;
    /// Left bound when made.
    gl::Framebuffer framebuffer{&color, depth};
};

Picture DrawOffscreen(glm::ivec2 size, auto draw) {
    // Made first and so destroyed last, when the target is already gone and its pixels have been
    // read.
    const gl::SavedState saved;
    const OffscreenTarget target(size);
    draw();
    return target.framebuffer.ReadPixels();
}

} // namespace

struct Rendering::Gpu {
    explicit Gpu(Rendering& rendering) : world(rendering) {}

    WorldPainter world;
    /// Kept from one capture to the next, so that a frame costs no new buffers.
    std::unique_ptr<OffscreenTarget> captures;
    // Ordered by ownership, which stays the same when a sprite dies. Expired entries therefore
    // keep their place in the map until `Draw` erases them.
    std::map<std::weak_ptr<const Sprite>, gl::Texture, std::owner_less<>> sprites;
};

Rendering::Rendering(Engine& engine) : _engine(engine) {}

Rendering::~Rendering() {
    // The members that hold GL objects are destroyed after this body, and they need their context
    // to be current.
    if (_context)
        _context->MakeCurrent();
}

void Rendering::EnsureContext() {
    // Its own context comes first, then whichever is current; a new one is made only when there is
    // neither.
    if (_context)
        _context->MakeCurrent();
    else if (!gl::OffscreenContext::AnyIsCurrent())
        _context = std::make_unique<gl::OffscreenContext>();
}

Rendering::Gpu& Rendering::GetGpu() {
    if (!_gpu) {
        // `TextureOf` can lead here in the middle of a pass, whose state must survive the making
        // of the painter.
        const gl::SavedState saved;
        _gpu = std::make_unique<Gpu>(*this);
    }
    return *_gpu;
}

void Rendering::Draw(int newPictures) {
    // The largest int stands for no limit. Below, sprites that have died or already have a texture
    // take nothing from the share. Those beyond it are dropped from the list, and are made later
    // only if they are asked for again.
    _newPicturesMayWait = newPictures != std::numeric_limits<int>::max();
    // What the last picture left out is made first, while a software renderer has nothing else to do. Made in the
    // overlay, a sprite would wait for the whole world to be shaded before its pixels could be read.
    for (const std::weak_ptr<const Sprite>& wanted : std::exchange(_wantedPictures, {}))
        if (const Asset<Sprite> sprite = wanted.lock(); sprite && !HasTextureOf(sprite) && newPictures-- > 0)
            TextureOf(sprite);
    // Reset after the sprites are made, so that the counts are of this picture alone.
    _counters = {};
    const glm::ivec2 size = _engine.ScreenSize();
    glViewport(0, 0, size.x, size.y);
    std::erase_if(GetGpu().sprites, [](const auto& entry) { return entry.first.expired(); });
    if (const Camera* camera = Camera::Main(_engine)) {
        DrawWorld(camera->DrawnView());
    } else {
        // A scissor rectangle would limit the clear to a part of the picture.
        glDisable(GL_SCISSOR_TEST);
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
    }
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    // For premultiplied colours: a half-transparent red (0.5, 0, 0, 0.5) over white gives (1, 0.5,
    // 0.5).
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    OverlayPass.Raise(size);
}

void Rendering::DrawWorld(const View& view) {
    // `Add` and `Remove` reset this when the batched list changes; otherwise it serves picture
    // after picture.
    if (!_batches)
        _batches = std::make_shared<StaticBatches>(_batched);
    // With several environments the last in the list counts.
    const Atmosphere air = _environments.empty() ? Atmosphere{} : _environments.back()->GetAtmosphere();
    GetGpu().world.Draw(view, {_renderers, _batches, air, true, _engine.Time().Now(), _leaveOutHidden});
    WorldPass.Raise(view);
}

Picture Rendering::Capture(int newPictures) {
    EnsureContext();
    Gpu& gpu = GetGpu();
    const gl::SavedState saved;
    if (const glm::ivec2 size = _engine.ScreenSize(); !gpu.captures || gpu.captures->color.Size() != size)
        gpu.captures = std::make_unique<OffscreenTarget>(size);
    // A target binds itself only when it is made, so one kept from an earlier capture has to be
    // bound here.
    gpu.captures->framebuffer.Bind();
    Draw(newPictures);
    return gpu.captures->framebuffer.ReadPixels();
}

Picture Rendering::Photograph(std::initializer_list<const Object*> roots, const View& view, bool withSky) {
    EnsureContext();
    // Collected from the given trees rather than taken from the lists of enabled renderers, so
    // inert objects can be drawn. The batches made from them last for this picture only.
    std::vector<Renderer*> loose, batched;
    Atmosphere air;
    for (const Object* root : roots) {
        for (Renderer* renderer : VisibleRenderers(*root))
            (StaticBatches::Accepts(*renderer) ? batched : loose).push_back(renderer);
        if (const auto* environment = root->GetInChildren<Environment>())
            air = environment->GetAtmosphere();
    }
    // The sun turns with the view and so stays at the same side of the camera: at a yaw of 30 it
    // stands at 218 + 30 = 248, still 45 high.
    if (!withSky)
        air.sunAngle = StudioSunAngle + Vec2(EulerAngles(view.rotation).y, 0);
    const Subject subject{loose, std::make_shared<StaticBatches>(batched), air, withSky};
    return DrawOffscreen(view.size, [&] { GetGpu().world.Draw(view, subject); });
}

const gl::Texture& Rendering::TextureOf(const Asset<Sprite>& sprite) {
    // Once the GPU side exists, the context is expected to be current already.
    if (!_gpu)
        EnsureContext();
    auto& textures = GetGpu().sprites;
    if (const auto known = textures.find(sprite); known != textures.end())
        return known->second;
    const gl::SavedState saved;
    // Painting may itself take a photograph, which binds another framebuffer. The reference
    // returned stays valid while other sprites are added, as a map does not move its entries, but
    // ends when `Draw` erases a dead sprite.
    return textures.try_emplace(sprite, PaintSprite(_engine, *sprite)).first->second;
}

bool Rendering::HasTextureOf(const Asset<Sprite>& sprite) const {
    return _gpu && _gpu->sprites.contains(sprite);
}

void Rendering::WantPicture(const Asset<Sprite>& sprite) {
    if (std::ranges::none_of(_wantedPictures, [&](const auto& wanted) { return wanted.lock() == sprite; }))
        _wantedPictures.push_back(sprite);
}

void Rendering::AfterUpdate() {
    // The loop below runs over a list that has been moved out, so systems started meanwhile join
    // the new one and are first simulated at the next update. One whose `Simulate` returns false
    // is not put back.
    const float deltaTime = _engine.Time().DeltaTime();
    // A system that finishes may deactivate its object, and so start others.
    for (const Ref<ParticleSystem>& system : std::exchange(_particleSystems, {}))
        if (system && system->Simulate(deltaTime))
            _particleSystems.push_back(system);
}

void Rendering::Add(Renderer& renderer) {
    // A renderer that has once changed is never batched again.
    const bool batched = !renderer._changes && StaticBatches::Accepts(renderer);
    std::vector<Renderer*>& list = batched ? _batched : _renderers;
    renderer._listIndex = static_cast<int>(list.size());
    list.push_back(&renderer);
    if (batched)
        _batches.reset();
}

void Rendering::Remove(Renderer& renderer) {
    // The renderer must be in one of the lists, as -1 would turn into a huge index.
    const auto index = static_cast<std::size_t>(renderer._listIndex);
    // The index does not tell which list it belongs to, so the entry itself is compared.
    const bool batched = index < _batched.size() && _batched[index] == &renderer;
    std::vector<Renderer*>& list = batched ? _batched : _renderers;
    // The last entry fills the gap: taking B out of A, B, C, D leaves A, D, C, and D takes over
    // index 1. The index must be passed on before it is set to -1 below, which also holds when the
    // renderer is the last entry itself.
    list[index] = list.back();
    list[index]->_listIndex = renderer._listIndex;
    list.pop_back();
    renderer._listIndex = -1;
    if (batched)
        _batches.reset();
}

Rendering& InstallRendering(Engine& engine) {
    engine.GetRegistry()
        .Add<Camera, Environment, MeshRenderer, SkinnedMeshRenderer, StaticScenery, Terrain, ParticleSystem,
             LineRenderer, SpriteRenderer>();
    return engine.Add<Rendering>(engine);
}

} // namespace engine
