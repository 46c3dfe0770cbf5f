/*
 * Keeps a collider's pieces, its body and its place in the broadphase in step with its object.
 * `Reset` takes the shape out and queues it as stale; `Refresh` later enters it again, or just
 * moves it if it is still in. Entering settles the body, the listeners and the group before the
 * pieces are built and placed. The pairing rules at the end rely on those settled values, so
 * whatever changes them has to go through `Reset`.
 */
#include "engine/physics/simulation/Shape.h"

#include "engine/physics/Listeners.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/simulation/World.h"

namespace engine::physics {

namespace {

bool AreEqual(const Pose& one, const Pose& other) {
    return one.position == other.position && one.rotation == other.rotation && one.scale == other.scale;
}

/// Equal but for the rounding of world coordinates.
bool AreAlike(const Pose& one, const Pose& other) {
    // The three errors share one budget of 0.001 in length: an offset of 0.0005 alone passes,
    // 0.002 does not. Opposite quaternions for the same rotation also count as alike, because w is
    // left out.
    constexpr float SquaredError = 1e-6f;
    const Quat turn = glm::conjugate(one.rotation) * other.rotation;
    return SquaredLength(one.position - other.position) + SquaredLength({turn.x, turn.y, turn.z}) +
               SquaredLength(one.scale - other.scale) <
           SquaredError;
}

template <class Listener>
bool IsHeard(const Collider& collider, const RigidBody* body) {
    // Listeners count on the collider's own object and on that of its body, the same two that
    // `Touches` calls.
    return collider.GetObject().Get<Listener>() || (body && body->GetObject().Get<Listener>());
}

} // namespace

World& Shape::GetWorld() {
    if (!_world) {
        _world = &_collider.GetEngine().Get<Physics>().GetWorld();
        _serial = _world->NextSerial();
    }
    return *_world;
}

// Without a body this reads `_world`, so `GetWorld` must have been called before.
btRigidBody& Shape::Carrier() const {
    return _body ? _body->Bullet() : _world->Immovable();
}

void Shape::Reset() {
    if (!_world)
        return;
    // Pieces have to leave the broadphase before the vector is cleared, since pairs point straight
    // at them.
    for (Piece& piece : _pieces)
        _world->GetBroadphase().Remove(piece);
    _pieces.clear();
    if (_body)
        std::exchange(_body, nullptr)->Detach(*this);
    _entered = false;
    _world->placedShapes.Remove(*this);
    if (_collider.IsActiveAndEnabled())
        _world->staleShapes.Add(*this);
    else
        _world->staleShapes.Remove(*this);
}

void Shape::NoteMove() {
    // While the world writes poses, a dynamic shape's move is the simulation's own result and
    // needs no refresh.
    if (_entered && !(IsDynamic() && _world->IsWritingPoses()))
        _world->staleShapes.Add(*this);
}

// An unmoved shape is skipped unless it is dynamic; a dynamic one goes on, so that its place in
// the body is compared as well.
void Shape::Refresh() {
    if (!_entered)
        Enter();
    else if (AreEqual(_collider.GetObject().WorldPose(), _pose) && !IsDynamic())
        return;
    FollowObject();
}

std::span<const Piece> Shape::CurrentPieces() {
    GetWorld().CatchUp();
    // A shape outside the world is rebuilt at each call. As `_entered` is false, `Place` then
    // leaves the broadphase alone. The span holds only until the pieces are next built or reset.
    if (!_entered) {
        Build();
        Place(_collider.GetObject().WorldPose());
    }
    return _pieces;
}

void Shape::Place(const Pose& pose, Vec3 lead) {
    _pose = pose;
    _version = _world->NextVersion();
    bool refitted = false;
    for (Piece& piece : _pieces) {
        piece.world = Transformed(piece.local, pose);
        piece.bounds = BoundsOf(piece.world);
        refitted |= _entered && _world->GetBroadphase().Fit(piece, lead);
    }
    // A dynamic shape is listed only when a leaf had to change, any other entered shape at every
    // placing.
    if (refitted || (_entered && !IsDynamic()))
        _world->placedShapes.Add(*this);
}

void Shape::ForgetContacts() {
    for (Piece& piece : _pieces)
        for (Pair* pair : piece.pairs)
            if (pair->manifold)
                pair->manifold->clearManifold();
}

void Shape::WakeBody() {
    if (_body)
        _body->Wake();
}

void Shape::Ignore(Shape& other, bool ignore) {
    // Dropping the old entry first prevents duplicates and, with `ignore` false, is all there is
    // to do. References to vanished colliders go too.
    std::erase_if(_ignored, [&](const Ref<Collider>& known) { return !known || known.Get() == &other._collider; });
    if (ignore)
        _ignored.emplace_back(other._collider);
    // Existing pairs were chosen under the old list, so the shape has to enter anew.
    Reset();
}

bool Shape::MayMeet(const Shape& other) const {
    if (this == &other || !_world->LayersCollide(_collider.Layer(), other._collider.Layer()))
        return false;
    if (_body && other._body && _body->IsPartOfSameWhole(*other._body))
        return false;
    const Object& own = _collider.GetObject();
    const Object& others = other._collider.GetObject();
    // A character does not meet colliders on its own object or below it.
    if ((isCharacter && others.IsWithin(own)) || (other.isCharacter && own.IsWithin(others)))
        return false;
    return std::ranges::none_of(_ignored, [&](const Ref<Collider>& known) { return known.Get() == &other._collider; });
}

// Wheels need a dynamic tyre and a solid partner; as no tyre is solid, two tyres never pair.
// Contacts need one dynamic side. The rest are trigger overlaps, which need a listener and a body
// or character on either side. `MayMeet` is asked only once a kind is found.
std::optional<Pair::Kind> Shape::PairingWith(const Shape& other) const {
    std::optional<Pair::Kind> kind;
    if (tyre || other.tyre) {
        if (tyre ? IsDynamic() && other.IsSolid() : other.IsDynamic() && IsSolid())
            kind = Pair::Kind::Wheel;
    } else if (IsSolid() && other.IsSolid()) {
        if (IsDynamic() || other.IsDynamic())
            kind = Pair::Kind::Contact;
    } else if ((_hearsTriggers || other._hearsTriggers) && (_body || isCharacter || other._body || other.isCharacter)) {
        kind = Pair::Kind::Trigger;
    }
    return kind && MayMeet(other) ? kind : std::nullopt;
}

void Shape::Build() {
    _pieces.clear();
    _collider.Build(*this);
}

void Shape::Enter() {
    const RigidBody* body = _collider.AttachedBody();
    _body = body ? &body->GetBody() : nullptr;
    if (_body)
        _body->Attach(*this);
    _hearsTriggers = IsHeard<TriggerListener>(_collider, body);
    _hearsCollisions = IsHeard<CollisionListener>(_collider, body);
    // The first match wins: a kinematic body whose triggers are heard is `Listening`, not
    // `Steered`.
    _group = _body && _body->IsDynamic() ? Group::Dynamic
             : _hearsTriggers            ? Group::Listening
             : _body || isCharacter      ? Group::Steered
                                         : Group::Fixed;
    _entered = true;
    Build();
}

void Shape::FollowObject() {
    const Pose& pose = _collider.GetObject().WorldPose();
    Place(pose);
    if (_body) {
        const Pose& body = _body->GetPose();
        const Quat unturn = glm::conjugate(body.rotation);
        const Pose inBody{unturn * (pose.position - body.position), unturn * pose.rotation, pose.scale};
        // If the shape merely travelled with its body, its mass properties and contacts still
        // hold. `_inBody` stays as it was, so small errors cannot add up unnoticed over many
        // calls.
        if (AreAlike(inBody, _inBody))
            return;
        _inBody = inBody;
        _body->NoteMassChange();
    }
    // Reached by a shape without a body, or one that moved within its body: the old contact points
    // no longer fit.
    ForgetContacts();
}

} // namespace engine::physics
