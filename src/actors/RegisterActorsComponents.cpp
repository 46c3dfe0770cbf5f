#include "frame/GameComponents.h"

#include "actors/routes/RoutePoints.h"
#include "engine/scene/Registry.h"

namespace Code {

void RegisterActorsComponents(engine::Registry& registry) {
    registry.Add<Logic::RoadPoint>();
    registry.Add<Logic::WalkingPoint>();
}

} // namespace Code
