/*
 * Carries a bot as a ragdoll: the part handed over beforehand follows the target as a kinematic
 * body and is let go with gravity on.
 */
#include "world/moving/MovableCharacterService.h"

#include "actors/bots/BotCharacterBase.h"
#include "engine/physics/RigidBody.h"

namespace Code::Logic {

MovableCharacterService::MovableCharacterService(BotCharacterBase& botCharacter, float forceMultiplier)
    : FollowingService(forceMultiplier), _botCharacter(botCharacter) {}

void MovableCharacterService::SetDraggedPart(engine::RigidBody& draggedPart) {
    _draggedPart = draggedPart;
}

void MovableCharacterService::FinishControlledMove() {
    StopFollow();
    // Taking the part out of the field makes a second finish harmless: it stops the follow again
    // and returns here.
    engine::RigidBody* part = std::exchange(_draggedPart, nullptr);
    if (!part)
        return;
    part->SetUseGravity(true);
    part->SetKinematic(false);
    // A pedestrian's hips tumble; a fighter, who is carried whole, stays upright.
    part->SetFreezeRotation(part == &_botCharacter.Body());
}

// Needs a part set since the last finish, because that finish emptied the field and the part is
// dereferenced unchecked.
void MovableCharacterService::StartControlledMove(ControlledMoveType, engine::Object* target,
                                                  engine::Vec3 initialTargetPosition) {
    _botCharacter.ActivateRagdoll();
    _draggedPart->SetUseGravity(false);
    _draggedPart->SetKinematic(true);
    _draggedPart->SetFreezeRotation(true);
    StartFollow(*_draggedPart, target, initialTargetPosition);
}

} // namespace Code::Logic
