#pragma once

#include "world/moving/MovableObjectService.h"

namespace Code::Logic {

class BotCharacterBase;

/// Carries a bot by one part of its body.
class IMovableCharacterService : public virtual IMovableObjectService {
public:
    /// Before each pick-up.
    virtual void SetDraggedPart(engine::RigidBody& draggedPart) = 0;
};

/// The part is kinematic until it has been let go, so it falls from rest.
class MovableCharacterService final : public FollowingService, public IMovableCharacterService {
public:
    MovableCharacterService(BotCharacterBase& botCharacter, float forceMultiplier);

    void SetDraggedPart(engine::RigidBody& draggedPart) override;
    void FinishControlledMove() override;
    void StartControlledMove(ControlledMoveType controlledMoveType, engine::Object* target,
                             engine::Vec3 initialTargetPosition) override;

private:
    BotCharacterBase& _botCharacter;
    engine::Ref<engine::RigidBody> _draggedPart;
};

} // namespace Code::Logic
