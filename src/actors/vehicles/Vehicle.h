#pragma once

#include "actors/vehicles/PlayerVehicle.h"
#include "world/objects/PlacedObject.h"
#include "world/objects/SuspendedColliders.h"

namespace engine {
class ConstantForce;
}

namespace Code::Logic {

class VehicleDamagableBase;

/// What cars, machines and aircraft have in common. A subclass adds the model that drives or flies it.
/// A wreck stays a vehicle: it can still be carried, saved and removed.
class Vehicle : public SpawnableObject, public virtual IPlayerVehicle {
public:
    static inline engine::Event<IRemovableObject&> OnRemoved;
    /// A car was destroyed; tells who was driving it.
    static inline engine::Event<ControlType> OnDiedEvent;

    InventoryObjectType ObjectType() const final { return InventoryObjectType::Vehicle; }
    VehicleIdType GetVehicleIdType() const final { return _idType; }
    float CameraDistance() const final { return _cameraDistance; }
    engine::Object& CameraTargetRoot() const final { return *_cameraTargetRoot; }
    bool IsAlive() const final;

    virtual ControlType CurrentControlType() const = 0;
    /// Called by the damage receiver when the health is gone.
    virtual void OnDied() = 0;

    void SetupPreview() override;
    void EnableKinematicRigidbody() { SetLoose(false); }
    /// The parts, such as wheels and seat, that are off in a ghost and while the gravity gun carries the vehicle.
    void SwitchPhysicsElements(bool value);

    void StartControlledMove(ControlledMoveType controlledMoveType, engine::Object* target,
                             engine::Vec3 initialTargetPosition) override;
    void FinishControlledMove() override;
    void Push(engine::Vec3 direction) final;

    /// "_damagable" and "_constantForce" default to the components on the object itself.
    void Describe(engine::Fields& fields) override;

protected:
    void Awake() override;

    void SetEffects(Infrastructure::IFXFactory& fxFactory);
    /// The shared part of `Initialize`: the receiver gets its effects, and the body the drag of a parked vehicle.
    void InitializeParked(Infrastructure::IFXFactory& fxFactory);
    /// The shared part of `SetControl`: the drag, and the constant force, which the player's control switches off.
    void ApplyControl(ControlType controlType);
    void InvokeOnDiedEvent() { OnDiedEvent.Raise(CurrentControlType()); }
    void Explode();

private:
    void RaiseRemoved() final { OnRemoved.Raise(*this); }

    std::vector<engine::Ref<engine::Object>> _physicsElements;
    engine::Ref<engine::ConstantForce> _constantForce;
    engine::Ref<VehicleDamagableBase> _damagable;
    engine::Ref<engine::Object> _cameraTargetRoot;
    VehicleIdType _idType = VehicleIdType::None;
    float _cameraDistance = 6;
    float _forceMultiplier = 500;
    SuspendedColliders _colliders;
};

} // namespace Code::Logic
