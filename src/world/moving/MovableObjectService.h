#pragma once

#include "world/moving/FollowSmooth.h"
#include "world/objects/SpawnableContracts.h"

namespace engine {
class Collider;
}

namespace Code::Logic {

/// Moves one object while the gravity gun carries it.
class IMovableObjectService {
public:
    virtual ~IMovableObjectService() = default;

    /// The world point where the object is held.
    virtual engine::Vec3 DraggingPoint() const = 0;
    virtual void Tick() = 0;
    virtual void FinishControlledMove() = 0;
    virtual void StartControlledMove(ControlledMoveType controlledMoveType, engine::Object* target,
                                     engine::Vec3 initialTargetPosition) = 0;
};

/// The part of every carry service that follows the gun's point.
class FollowingService : public virtual IMovableObjectService {
public:
    engine::Vec3 DraggingPoint() const final { return _followSmooth.DraggingPoint(); }
    void Tick() final { _followSmooth.Tick(); }

protected:
    explicit FollowingService(float forceMultiplier) : _followSmooth(forceMultiplier) {}

    void StartFollow(engine::RigidBody& body, engine::Object* target, engine::Vec3 initialTargetPosition);
    void StopFollow() { _followSmooth.StopFollow(); }

private:
    FollowSmooth _followSmooth;
};

/// Carries a loose thing: furniture, a vehicle, a bot car. The owner puts its own centre of mass back afterwards.
class MovableObjectService final : public FollowingService {
public:
    MovableObjectService(engine::RigidBody& body, engine::Collider& collider, float forceMultiplier);

    void FinishControlledMove() override;
    void StartControlledMove(ControlledMoveType controlledMoveType, engine::Object* target,
                             engine::Vec3 initialTargetPosition) override;

private:
    engine::Ref<engine::RigidBody> _rigidbody;
    engine::Ref<engine::Collider> _collider;
};

} // namespace Code::Logic
