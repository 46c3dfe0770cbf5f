#include "frame/GameComponents.h"

#include "engine/scene/Registry.h"

namespace Code {

void RegisterWorldComponents([[maybe_unused]] engine::Registry& registry) {}

} // namespace Code
