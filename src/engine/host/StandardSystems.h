#pragma once

namespace engine {

class Engine;

/// Adds every system of the engine in frame order, with its components. None of them needs a window or a device.
void InstallStandardSystems(Engine& engine);

} // namespace engine
