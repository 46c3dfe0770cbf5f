/*
 * Carries a dynamic body by switching its gravity off and having the shared follower steer it to
 * the target until the move is finished.
 */
#include "world/moving/MovableObjectService.h"

#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"

namespace Code::Logic {

using engine::Vec3;

void FollowingService::StartFollow(engine::RigidBody& body, engine::Object* target, Vec3 initialTargetPosition) {
    // The follower is given its body and target before it is started.
    _followSmooth.Setup(body, target, initialTargetPosition);
    _followSmooth.StartFollow();
}

MovableObjectService::MovableObjectService(engine::RigidBody& body, engine::Collider& collider, float forceMultiplier)
    : FollowingService(forceMultiplier), _rigidbody(body), _collider(collider) {}

void MovableObjectService::FinishControlledMove() {
    StopFollow();
    _rigidbody->SetUseGravity(true);
}

void MovableObjectService::StartControlledMove(ControlledMoveType, engine::Object* target, Vec3 initialTargetPosition) {
    constexpr float CenterOfMassLift = 3;
    _rigidbody->SetKinematic(false);
    _rigidbody->SetUseGravity(false);
    // A box gets its centre of mass 3 units above its own centre, so a centre of (0, 1, 0) gives
    // (0, 4, 0). Other shapes get the middle of their world bounds, turned into the body's local
    // space, with no lift.
    if (const auto* box = dynamic_cast<engine::BoxCollider*>(_collider.Get()))
        _rigidbody->SetCenterOfMass(box->Center() + engine::axis::Up * CenterOfMassLift);
    else
        _rigidbody->SetCenterOfMass(_rigidbody->GetObject().InverseTransformPoint(_collider->WorldBounds().Center()));
    StartFollow(*_rigidbody, target, initialTargetPosition);
}

} // namespace Code::Logic
