#include "frame/GameComponents.h"

#include "engine/scene/Registry.h"
#include "frame/startup/CoroutineRunner.h"

namespace Code {

void RegisterFrameComponents(engine::Registry& registry) {
    registry.Add<Infrastructure::CoroutineRunner>();
}

} // namespace Code
