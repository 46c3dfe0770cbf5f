/*
 * Paints the canvases in two of the renderer's passes: those in the world with the camera of the
 * view, the others straight onto the screen in pixels. Both passes share one painter, and with it
 * one glyph atlas.
 */
#include "engine/render/overlay/Overlay.h"

#include "engine/render/Rendering.h"
#include "engine/render/overlay/CanvasPainter.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Ui.h"

#include <glm/gtc/matrix_transform.hpp>

namespace engine {

namespace {

/// A world canvas further away than so many times its own diagonal is too small to be read.
constexpr float FarthestInDiagonals = 50;

// The zero w leaves out the translation, so only the canvas's extent is measured. With a diagonal
// of 2, an origin from 2 behind the camera up to 100 ahead passes; whether it lies off to the side
// is not tested.
bool MayBeSeen(const Canvas& canvas, const Mat4& toWorld, const View& view) {
    const float diagonal = glm::length(toWorld * Vec4(canvas.Size(), 0, 0));
    const float depth = glm::dot(Vec3(toWorld[3]) - view.position, view.rotation * axis::Forward);
    return depth > -diagonal && depth < diagonal * FarthestInDiagonals;
}

/// Joins the canvases to the renderer's passes.
class Overlay final : public System {
public:
    explicit Overlay(Engine& engine) : _ui(engine.Get<Ui>()), _rendering(engine.Get<Rendering>()) {
        _passes += _rendering.WorldPass.Subscribe([this](const View& view) { PaintWorld(view); });
        _passes += _rendering.OverlayPass.Subscribe([this](glm::ivec2 size) { PaintScreen(size); });
    }

private:
    void PaintWorld(const View& view) {
        for (const Canvas* canvas : _ui.Canvases()) {
            const Mat4 toWorld = CanvasMatrix(*canvas, view.position);
            if (canvas->IsWorld() && MayBeSeen(*canvas, toWorld, view))
                Painter().Paint(*canvas, view.ViewProjection() * toWorld);
        }
    }

    void PaintScreen(Vec2 size) {
        for (const Canvas* canvas : _ui.Canvases())
            if (!canvas->IsWorld())
                Painter().Paint(*canvas, glm::ortho(0.0f, size.x, 0.0f, size.y) * CanvasMatrix(*canvas, {}));
    }

    // Made at the first canvas painted, within a pass, because its constructor creates GL objects
    // and needs a current context.
    CanvasPainter& Painter() { return _painter ? *_painter : _painter.emplace(_rendering); }

    Ui& _ui;
    Rendering& _rendering;
    std::optional<CanvasPainter> _painter;
    // Last, so that it is destroyed before the painter that its callbacks use.
    Subscriptions _passes;
};

} // namespace

void InstallOverlay(Engine& engine) {
    engine.Add<Overlay>(engine);
}

} // namespace engine
