#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Layers.h"

namespace engine {

/// Gives its scene a navigation mesh, built from the solid colliders on "layers" inside the box of "center" and "size".
/// The mesh, and a rebuild that is running, go when the surface does or another is enabled.
class NavSurface final : public EngineComponent {
public:
    const Bounds& Area() const { return _area; }
    LayerMask Layers() const { return _layers; }

    /// Takes the colliders as they are now and redoes, off the main thread, the tiles that they have changed. Only
    /// colliders inside both `bounds` and the surface's own box count.
    void RebuildAsync(const Bounds& bounds, LayerMask layers);
    /// Waits for a rebuild that is running, and swaps its tiles in now.
    void FinishRebuild();
    bool IsRebuilding() const;

    void Describe(Fields& fields) override;

private:
    void OnEnable() override;
    void OnDisable() override;

    Bounds _area;
    LayerMask _layers;
};

} // namespace engine
