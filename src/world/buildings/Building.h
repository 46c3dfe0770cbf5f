#pragma once

#include "frame/startup/CoroutineRunner.h"
#include "world/objects/PlacedObject.h"
#include "world/objects/SuspendedColliders.h"

namespace Code::Logic {

class FacingArrows;

/// A building that the player has placed. Its facade looks along +z.
class Building final : public SpawnableObject, public Infrastructure::ICoroutineRunner {
public:
    static inline engine::Event<IRemovableObject&> OnRemoved;

    InventoryObjectType ObjectType() const override { return InventoryObjectType::Building; }
    FacingArrows& GetFacingArrows() const { return *_facingArrows; }
    /// The middle of the facade, for a building that stands unturned at the origin.
    engine::Vec3 GetFacadePosition() const;
    float GetBuildingWidth() const;

    void StartControlledMove(ControlledMoveType controlledMoveType, engine::Object* target,
                             engine::Vec3 initialTargetPosition) override;
    void FinishControlledMove() override;
    /// A building is too heavy to throw.
    void Push(engine::Vec3) override {}

    engine::RoutineHandle StartCoroutine(engine::Routine routine) override { return StartRoutine(std::move(routine)); }
    void Describe(engine::Fields& fields) override;

private:
    void Awake() override;
    void RaiseRemoved() override { OnRemoved.Raise(*this); }

    engine::Ref<FacingArrows> _facingArrows;
    SuspendedColliders _colliders;
};

} // namespace Code::Logic
