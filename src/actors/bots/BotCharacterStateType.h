#pragma once

namespace Code::Logic {

/// What a pedestrian was doing when the map was saved.
enum class BotCharacterStateType { None, Idle, Walking, Ragdoll };

} // namespace Code::Logic
