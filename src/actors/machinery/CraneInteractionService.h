#pragma once

#include "engine/core/Ref.h"
#include "world/objects/SpawnableContracts.h"

#include <vector>

namespace engine {
class Engine;
}

namespace Code::Logic {

/// Whether a ray of that length, starting a little above `position`, finds the ground or a building below it.
bool RestsOnSurface(engine::Engine& engine, engine::Vec3 position, float reach);

/// One crane's searches: for what it could lift, for the marker at its hook, and for the ground under the hook.
class CraneInteractionService {
public:
    CraneInteractionService(engine::Engine& engine, int thisCraneId) : _engine(engine), _thisCraneId(thisCraneId) {}

    /// The object whose marker is at that point; null without one.
    IMovableObject* CanPickUpObject(engine::Vec3 point) const;
    /// Shows a marker on everything movable round the crane, and takes it from what is no longer there.
    void CheckClosestMovableObjects(engine::Vec3 position, engine::Quat rotation);
    void PickUpObject(IMovableObject& movableObject) const;
    void RemoveAllHooksPreview();
    bool IsPointGrounded(engine::Vec3 position) const;

private:
    using Movables = std::vector<engine::Ref<IMovableObject>>;

    Movables FindMovables(engine::Vec3 position, engine::Quat rotation) const;

    engine::Engine& _engine;
    int _thisCraneId;
    Movables _closestMovables;
};

} // namespace Code::Logic
