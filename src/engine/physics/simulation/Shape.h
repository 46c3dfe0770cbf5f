#pragma once

#include "engine/physics/Collider.h"
#include "engine/physics/simulation/Broadphase.h"

#include <optional>
#include <span>

class btRigidBody;

namespace engine::physics {

class Body;
class Tyre;

/// What a `Collider` is in the simulation. Changes are only noted; `Refresh` catches up before anybody looks.
class Shape {
public:
    explicit Shape(Collider& collider) : _collider(collider) {}

    Collider& GetCollider() const { return _collider; }
    /// The first call also gives the shape its serial number.
    World& GetWorld();
    int Serial() const { return _serial; }
    std::uint64_t Version() const { return _version; }
    Group GetGroup() const { return _group; }
    bool IsDynamic() const { return _group == Group::Dynamic; }
    bool IsSolid() const { return !_collider.IsTrigger() && !tyre; }
    bool HearsCollisions() const { return _hearsCollisions; }
    Body* GetBody() const { return _body; }
    /// What the solver pushes against: its body, or the immovable world.
    btRigidBody& Carrier() const;
    std::span<Piece> Pieces() { return _pieces; }
    const Pose& PoseInBody() const { return _inBody; }

    /// For `Collider::Build`.
    void Add(const Form& form) { _pieces.push_back({.shape = this, .local = form}); }

    /// Takes the shape out of the world at once; if its collider is on, it returns rebuilt.
    void Reset();
    void NoteMove();
    void Refresh();
    /// The pieces where they are now, also when the collider is off.
    std::span<const Piece> CurrentPieces();
    /// Puts the pieces at a pose of the collider's object. `lead` is where they are heading.
    void Place(const Pose& pose, Vec3 lead = {});
    void ForgetContacts();
    void WakeBody();

    void Ignore(Shape& other, bool ignore);
    bool MayMeet(const Shape& other) const;
    std::optional<Pair::Kind> PairingWith(const Shape& other) const;

    /// Set by the two special kinds of collider.
    Tyre* tyre = nullptr;
    bool isCharacter = false;

    int staleSlot = -1;
    int placedSlot = -1;

private:
    void Build();
    void Enter();
    void FollowObject();

    Collider& _collider;
    World* _world = nullptr;
    Body* _body = nullptr;
    std::vector<Piece> _pieces;
    std::vector<Ref<Collider>> _ignored;
    Pose _pose;
    /// From the body's origin and along its axes, with the world scale.
    Pose _inBody;
    Group _group = Group::Fixed;
    int _serial = 0;
    std::uint64_t _version = 0;
    bool _entered = false;
    bool _hearsTriggers = false;
    bool _hearsCollisions = false;
};

} // namespace engine::physics
