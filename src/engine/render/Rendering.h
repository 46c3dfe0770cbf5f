#pragma once

#include "engine/render/Picture.h"
#include "engine/render/View.h"
#include "engine/scene/Engine.h"

namespace engine {

class Camera;
class Environment;
class ParticleSystem;
class Renderer;
class StaticBatches;
struct Sprite;
namespace gl {
class OffscreenContext;
class Texture;
} // namespace gl

/// What one picture of the world took, shadows included.
struct DrawCounters {
    int triangles = 0;
    int drawCalls = 0;
};

/// Draws the scene. It touches GL only when it is asked for a picture; from then on the context must stay current
/// until the engine is destroyed. Systems added after it may keep GL objects of their own.
class Rendering final : public System {
public:
    /// How many of the sprites that the UI's last frame left out a frame makes before it draws anything. The rest
    /// appear in the next frames. Icons of glyphs are made on a thread of their own.
    static constexpr int NewPicturesPerFrame = 3;

    explicit Rendering(Engine& engine);
    ~Rendering() override;

    /// Raised after the world's transparent things, with the depth test on and depth writes off. In both passes
    /// faces are not culled, and blending is on for premultiplied alpha.
    Event<const View&> WorldPass;
    /// Raised last, with the picture's size, without the depth test, also when there is no camera.
    Event<glm::ivec2> OverlayPass;

    /// Draws the main camera's view and the overlay, at the engine's screen size, into the bound framebuffer.
    void Draw(int newPictures = NewPicturesPerFrame);
    /// The same into memory. Without a current GL context, this and the calls below make an offscreen one.
    Picture Capture(int newPictures = std::numeric_limits<int>::max());
    /// A picture of some object trees alone, which may be inert. The last `Environment` among them lights it.
    Picture Photograph(std::initializer_list<const Object*> roots, const View& view, bool withSky);
    /// Premultiplied, with v = 0 at the bottom; not for a glyph. It may be called in a pass: the GL state is kept.
    const gl::Texture& TextureOf(const Asset<Sprite>& sprite);
    bool HasTextureOf(const Asset<Sprite>& sprite) const;
    /// Leaves a sprite that has no texture yet out of a picture that may wait, to be made before the next one draws
    /// anything, within its share.
    void WantPicture(const Asset<Sprite>& sprite);
    /// Whether this picture may leave out what is not ready, for a later one; a capture with no limit to its new
    /// pictures may not.
    bool NewPicturesMayWait() const { return _newPicturesMayWait; }
    /// Throws `std::runtime_error` when no context is to be had.
    void EnsureContext();

    /// Of the last picture. Passes add what they draw.
    DrawCounters& Counters() { return _counters; }
    /// Whether the main view leaves out what solid scenery hides, and the shadows of what casts them out of sight, as
    /// it does unless this is turned off, to compare.
    void LeaveOutHidden(bool leaveOut) { _leaveOutHidden = leaveOut; }

    void AfterUpdate() override;

private:
    friend class Camera;
    friend class Environment;
    friend class ParticleSystem;
    friend class Renderer;
    struct Gpu;

    void Add(Renderer& renderer);
    void Remove(Renderer& renderer);
    Gpu& GetGpu();
    void DrawWorld(const View& view);

    Engine& _engine;
    std::vector<Renderer*> _renderers;
    std::vector<Renderer*> _batched;
    /// Built from `_batched` at the first picture after that has changed.
    std::shared_ptr<const StaticBatches> _batches;
    std::vector<Camera*> _cameras;
    std::vector<Environment*> _environments;
    std::vector<Ref<ParticleSystem>> _particleSystems;
    DrawCounters _counters;
    // The context is declared ahead of all that holds GL objects, so that it goes last.
    std::unique_ptr<gl::OffscreenContext> _context;
    std::unique_ptr<Gpu> _gpu;
    bool _newPicturesMayWait = false;
    /// In the order in which the last picture left them out.
    std::vector<std::weak_ptr<const Sprite>> _wantedPictures;
    bool _leaveOutHidden = true;
};

/// Adds the `Rendering` system and registers its components.
Rendering& InstallRendering(Engine& engine);

} // namespace engine
