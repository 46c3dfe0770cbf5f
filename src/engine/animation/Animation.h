#pragma once

namespace engine {

class Engine;

/// Adds animators, solvers and spinners. Install it before the follow rig, which moves after the limb solvers.
void InstallAnimation(Engine& engine);

} // namespace engine
