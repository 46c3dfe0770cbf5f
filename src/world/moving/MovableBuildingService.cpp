/*
 * Lets a building be dragged as a fixed body, then dropped and settled. A finish frees the body
 * under gravity and starts a timer; when it ends, the body is fixed again, set on the ground and
 * given back its colliders, unless a new drag has begun.
 */
#include "world/moving/MovableBuildingService.h"

#include "engine/physics/MeshCollider.h"
#include "engine/physics/RigidBody.h"
#include "frame/helpers/LayersData.h"
#include "frame/startup/CoroutineRunner.h"
#include "world/moving/Underground.h"
#include "world/objects/PlacedObject.h"

namespace Code::Logic {

namespace {

constexpr float SettleSeconds = 3;

void Fix(engine::RigidBody& body) {
    body.SetUseGravity(false);
    body.SetKinematic(true);
}

} // namespace

void FixBodiesWithin(const engine::Object& building) {
    // The building's own body is left to the drag and the drop.
    for (engine::RigidBody* body : building.GetAllInChildren<engine::RigidBody>())
        if (&body->GetObject() != &building)
            Fix(*body);
}

MovableBuildingService::MovableBuildingService(engine::RigidBody& body,
                                               Infrastructure::ICoroutineRunner& coroutineRunner)
    : FollowingService(0), _rigidbody(body), _coroutineRunner(coroutineRunner) {
    body.SetFreezeRotation(true);
}

void MovableBuildingService::FinishControlledMove() {
    SwitchColliders(false);
    _dragged = false;
    // The meshes turn convex before the body stops being kinematic below, since physics engines
    // commonly refuse concave meshes on moving bodies.
    SetMeshesConvex(true);
    // An earlier timer would cut this one short: dropped at 0 and again at 2 seconds, the building
    // would be fixed at 3 instead of 5.
    _coroutineRunner.StopCoroutine(_settleRoutine);
    _settleRoutine = _coroutineRunner.StartCoroutine(Settle());
    StopFollow();
    _rigidbody->SetUseGravity(true);
    _rigidbody->SetKinematic(false);
}

void MovableBuildingService::StartControlledMove(ControlledMoveType, engine::Object* target,
                                                 engine::Vec3 initialTargetPosition) {
    _dragged = true;
    Fix(*_rigidbody);
    StartFollow(*_rigidbody, target, initialTargetPosition);
}

engine::Routine MovableBuildingService::Settle() {
    co_await engine::RealSeconds(SettleSeconds);
    Fix(*_rigidbody);
    // A drag does not stop the timer, so this flag keeps it from setting down a building that is
    // following a target.
    if (!_dragged) {
        // It may have come to rest on a car or a person, or still be falling.
        if (const auto* building = _rigidbody->GetObject().Get<PlacedObject>())
            SetDownOnGround(*building);
        SetMeshesConvex(false);
        SwitchColliders(true);
    }
}

void MovableBuildingService::SwitchColliders(bool enabled) {
    const engine::Object& building = _rigidbody->GetObject();
    for (engine::Collider* collider : building.GetAllInChildren<engine::Collider>())
        if (collider->Tag() != "SpaceDetector")
            collider->SetEnabled(enabled);
    // Runs in both directions, so furniture stays fixed even when the colliders are back.
    FixBodiesWithin(building);
}

void MovableBuildingService::SetMeshesConvex(bool convex) {
    for (engine::MeshCollider* mesh : _rigidbody->GetObject().GetAllInChildren<engine::MeshCollider>())
        if (mesh->Layer() == StaticData::LayersData::LayerMaskByType(StaticData::LayerType::Building))
            mesh->SetConvex(convex);
}

} // namespace Code::Logic
