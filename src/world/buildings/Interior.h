#pragma once

#include "world/objects/PlacedObject.h"
#include "world/objects/SuspendedColliders.h"

namespace Code::Logic {

/// A piece of furniture or a prop that the player has placed: an ordinary loose body.
class Interior final : public SpawnableObject {
public:
    static inline engine::Event<IRemovableObject&> OnRemoved;

    InventoryObjectType ObjectType() const override { return InventoryObjectType::Interior; }
    void SetupPreview() override;

    void StartControlledMove(ControlledMoveType controlledMoveType, engine::Object* target,
                             engine::Vec3 initialTargetPosition) override;
    void FinishControlledMove() override;
    void Push(engine::Vec3 direction) override;

    void Describe(engine::Fields& fields) override;

private:
    void Awake() override;
    void RaiseRemoved() override { OnRemoved.Raise(*this); }

    float _forceMultiplier = 800;
    SuspendedColliders _colliders;
};

} // namespace Code::Logic
