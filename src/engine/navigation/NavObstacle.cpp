/*
 * Keeps the crowd informed of a box that agents steer round, from the time it is enabled until it
 * is disabled.
 */
#include "engine/navigation/NavObstacle.h"

#include "engine/navigation/Crowd.h"
#include "engine/navigation/Navigation.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Fields.h"

namespace engine {

void NavObstacle::Describe(Fields& fields) {
    fields("center", _center);
    fields("size", _size);
    _sized = fields.Take("size") != nullptr;
}

void NavObstacle::Awake() {
    if (const auto* box = GetObject().Get<BoxCollider>(); box && !_sized) {
        _center = box->Center();
        _size = box->Size();
    }
}

void NavObstacle::OnEnable() {
    WatchPose();
    // Called by hand, so that the crowd hears of an obstacle that never moves.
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
