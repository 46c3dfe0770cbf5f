/*
 * Registers the game's components by calling the folders' own register functions on one registry.
 */
#include "frame/GameComponents.h"

namespace Code {

void RegisterGameComponents(engine::Registry& registry) {
    RegisterFrameComponents(registry);
    RegisterPlayerComponents(registry);
    RegisterWorldComponents(registry);
    RegisterActorsComponents(registry);
    RegisterUIComponents(registry);
}

} // namespace Code
