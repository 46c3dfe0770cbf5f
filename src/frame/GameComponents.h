#pragma once

namespace engine {
class Registry;
}

namespace Code {

/// Lets content name every component of the game.
void RegisterGameComponents(engine::Registry& registry);

// Each folder lists its own in its `Register…Components.cpp`.
void RegisterFrameComponents(engine::Registry& registry);
void RegisterPlayerComponents(engine::Registry& registry);
void RegisterKitCombatComponents(engine::Registry& registry);
void RegisterWorldComponents(engine::Registry& registry);
void RegisterActorsComponents(engine::Registry& registry);
void RegisterUIComponents(engine::Registry& registry);

} // namespace Code
