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
class ICraneInteractionService {
public:
    virtual ~ICraneInteractionService() = default;

    /// The object whose marker is at that point; null without one.
    virtual IMovableObject* CanPickUpObject(engine::Vec3 point) const = 0;
    /// Shows a marker on everything movable round the crane, and takes it from what is no longer there.
    virtual void CheckClosestMovableObjects(engine::Vec3 position, engine::Quat rotation) = 0;
    virtual void PickUpObject(IMovableObject& movableObject) const = 0;
    virtual void RemoveAllHooksPreview() = 0;
    virtual bool IsPointGrounded(engine::Vec3 position) const = 0;
};

/// Never offers the crane itself as a load.
class CraneInteractionService final : public ICraneInteractionService {
public:
    CraneInteractionService(engine::Engine& engine, int thisCraneId) : _engine(engine), _thisCraneId(thisCraneId) {}

    IMovableObject* CanPickUpObject(engine::Vec3 point) const override;
    void CheckClosestMovableObjects(engine::Vec3 position, engine::Quat rotation) override;
    void PickUpObject(IMovableObject& movableObject) const override;
    void RemoveAllHooksPreview() override;
    bool IsPointGrounded(engine::Vec3 position) const override;

private:
    using Movables = std::vector<engine::Ref<IMovableObject>>;

    Movables FindMovables(engine::Vec3 position, engine::Quat rotation) const;

    engine::Engine& _engine;
    int _thisCraneId;
    Movables _closestMovables;
};

} // namespace Code::Logic
