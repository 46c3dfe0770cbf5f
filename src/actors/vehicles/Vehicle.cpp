/*
 * Holds what vehicles share: being carried, pushed, previewed, parked and blown up. A carried move
 * is a pair of calls, and the type stored by the first decides what the second undoes. Health lies
 * with the damage receiver, which needs its effects from InitializeParked or SetEffects.
 */
#include "actors/vehicles/Vehicle.h"

#include "actors/vehicles/damage/VehicleDamagableBase.h"
#include "actors/vehicles/damage/WreckExplosion.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/Fields.h"
#include "frame/helpers/ConstantValues.h"
#include "world/moving/MovableObjectService.h"

namespace Code::Logic {

using StaticData::ConstantValues;

bool Vehicle::IsAlive() const {
    return _damagable->IsAlive();
}

void Vehicle::SetupPreview() {
    SpawnableObject::SetupPreview();
    EnableKinematicRigidbody();
    SwitchPhysicsElements(false);
}

void Vehicle::SwitchPhysicsElements(bool value) {
    for (engine::Object* element : _physicsElements)
        element->SetActive(value);
}

void Vehicle::StartControlledMove(ControlledMoveType controlledMoveType, engine::Object* target,
                                  engine::Vec3 initialTargetPosition) {
    // On the hook the body is pinned and its colliders are suspended, while the movable object
    // service stays out of it; a Following move is handed to that service instead.
    if (controlledMoveType == ControlledMoveType::HingeJoint) {
        _colliders.Suspend(GetObject());
        SetLoose(false);
        SetHangingOnHook(true);
    } else if (controlledMoveType == ControlledMoveType::Following) {
        SwitchPhysicsElements(false);
        GetMovableObjectService().StartControlledMove(controlledMoveType, target, initialTargetPosition);
    }
    // Stored because FinishControlledMove is not told the type.
    _controlledMoveType = controlledMoveType;
}

void Vehicle::FinishControlledMove() {
    if (_controlledMoveType == ControlledMoveType::HingeJoint) {
        SwitchPhysicsElements(true);
        _colliders.Restore();
        SetLoose(true);
        SetHangingOnHook(false);
    } else if (_controlledMoveType == ControlledMoveType::Following) {
        GetMovableObjectService().FinishControlledMove();
        SwitchPhysicsElements(true);
        // Player control switches this force off, so a vehicle that was driven earlier gets it
        // back here.
        _constantForce->SetEnabled(true);
    }
    // A second call without a new start then finds nothing to undo.
    _controlledMoveType = ControlledMoveType::None;
}

void Vehicle::Push(engine::Vec3 direction) {
    // As an impulse, the same push gives a heavier body less speed.
    Body().AddForce(direction * float{ConstantValues::VEHICLE_PUSH_FORCE}, engine::ForceMode::Impulse);
}

void Vehicle::Describe(engine::Fields& fields) {
    PlacedObject::Describe(fields);
    fields("_physicsElements", _physicsElements);
    fields.OrOwn("_constantForce", _constantForce);
    fields.OrOwn("_damagable", _damagable);
    fields.Required("_cameraTargetRoot", _cameraTargetRoot);
    fields("_idType", _idType);
    fields("_cameraDistance", _cameraDistance);
    fields("_forceMultiplier", _forceMultiplier);
}

void Vehicle::Awake() {
    SetMovableObjectService(std::make_unique<MovableObjectService>(Body(), BoxCollider(), _forceMultiplier));
    SetMovableObject(true);
}

void Vehicle::SetEffects(Infrastructure::IFXFactory& fxFactory) {
    _damagable->Construct(fxFactory);
}

void Vehicle::InitializeParked(Infrastructure::IFXFactory& fxFactory) {
    SetEffects(fxFactory);
    ApplyControl(ControlType::None);
}

void Vehicle::ApplyControl(ControlType controlType) {
    // Bot counts as not driven, so it gets the drag of a parked vehicle.
    const bool driven = controlType == ControlType::Player;
    Body().SetDrag(driven ? ConstantValues::VEHICLE_DRIVING_DRAG : ConstantValues::VEHICLE_DEFAULT_DRAG);
    Body().SetAngularDrag(driven ? ConstantValues::VEHICLE_DRIVING_ANGULAR_DRAG
                                 : ConstantValues::VEHICLE_DEFAULT_ANGULAR_DRAG);
    // Giving up control does not switch the force back on here.
    if (driven)
        _constantForce->SetEnabled(false);
}

void Vehicle::Explode() {
    ExplodeWreck(Body());
}

} // namespace Code::Logic
