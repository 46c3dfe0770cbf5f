#pragma once

namespace engine {

class Engine;

/// Has the canvases drawn in every picture. After `InstallUi` and `InstallRendering`.
void InstallOverlay(Engine& engine);

} // namespace engine
