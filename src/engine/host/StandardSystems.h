#pragma once

#include "engine/audio/Audio.h"

namespace engine {

/// Adds every system of the engine in frame order, with its components. None of them needs a window or a device.
void InstallStandardSystems(Engine& engine, AudioOutput audio = AudioOutput::None);

} // namespace engine
