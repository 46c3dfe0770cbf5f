#include "engine/navigation/NavObstacle.h"

#include "engine/navigation/Crowd.h"
#include "engine/navigation/Navigation.h"
#include "engine/scene/Fields.h"

namespace engine {

void NavObstacle::Describe(Fields& fields) {
    fields("center", _center);
    fields("size", _size);
}

void NavObstacle::OnEnable() {
    WatchPose();
    OnMoved();
}

void NavObstacle::OnDisable() {
    GetEngine().Get<Navigation>()._crowd->Remove(*this);
}

void NavObstacle::OnMoved() {
    if (IsActiveAndEnabled())
        GetEngine().Get<Navigation>()._crowd->NoteMoved(*this);
}

} // namespace engine
