/*
 * Moves furniture on the crane's hook or after a target. Hanging is handled here, by suspending
 * the colliders and the loose state, while following is left to the movable object service. The
 * finish branches on the stored type to undo the right one.
 */
#include "world/buildings/Interior.h"

#include "engine/navigation/NavObstacle.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/Fields.h"
#include "frame/helpers/ConstantValues.h"
#include "world/moving/MovableObjectService.h"

namespace Code::Logic {

using engine::Vec3;

void Interior::SetupPreview() {
    SpawnableObject::SetupPreview();
    // Without colliders it would gather speed for as long as it is shown.
    SetLoose(false);
    if (auto* obstacle = GetObject().Get<engine::NavObstacle>())
        obstacle->SetEnabled(false);
}

void Interior::StartControlledMove(ControlledMoveType controlledMoveType, engine::Object* target,
                                   Vec3 initialTargetPosition) {
    if (controlledMoveType == ControlledMoveType::HingeJoint) {
        _colliders.Suspend(GetObject());
        // The body must not fall while its colliders are suspended, so it is held until the
        // finish.
        SetLoose(false);
        SetHangingOnHook(true);
    } else if (controlledMoveType == ControlledMoveType::Following) {
        GetMovableObjectService().StartControlledMove(controlledMoveType, target, initialTargetPosition);
    }
    _controlledMoveType = controlledMoveType;
}

void Interior::FinishControlledMove() {
    if (_controlledMoveType == ControlledMoveType::HingeJoint) {
        // Mesh colliders turn convex before the body is loose again, since physics engines
        // commonly refuse concave meshes on moving bodies.
        for (engine::Collider* collider : _colliders.Restore())
            if (auto* mesh = dynamic_cast<engine::MeshCollider*>(collider))
                mesh->SetConvex(true);
        SetLoose(true);
        SetHangingOnHook(false);
    } else if (_controlledMoveType == ControlledMoveType::Following) {
        GetMovableObjectService().FinishControlledMove();
        Body().SetCenterOfMass(BoxCollider().Center());
    }
    _controlledMoveType = ControlledMoveType::None;
}

void Interior::Push(Vec3 direction) {
    // An impulse is divided by the mass, so heavy pieces gain less speed; the length of the
    // direction scales it too.
    Body().AddForce(direction * float{StaticData::ConstantValues::INTERIOR_PUSH_FORCE}, engine::ForceMode::Impulse);
}

void Interior::Describe(engine::Fields& fields) {
    PlacedObject::Describe(fields);
    fields("_forceMultiplier", _forceMultiplier);
}

void Interior::Awake() {
    SetMovableObjectService(std::make_unique<MovableObjectService>(Body(), BoxCollider(), _forceMultiplier));
}

} // namespace Code::Logic
