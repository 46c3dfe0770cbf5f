/*
 * Keeps a scene object and its Bullet body in step. Moves and changes of mass are just marked as
 * stale, and Refresh or MakeCurrent reads them in later. Accelerate turns forces into velocity,
 * Advance turns velocity into a pose that obstacles allow and judges whether the body rests, and
 * WritePose hands the result to the object. The pose is that of the object's origin while Bullet's
 * transform sits at the centre of mass, so whatever changes the pose or the centre has to set that
 * transform too.
 */
#include "engine/physics/simulation/Body.h"

#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/geometry/Distance.h"
#include "engine/physics/simulation/DepthUnder.h"
#include "engine/physics/simulation/Link.h"
#include "engine/physics/simulation/SetBack.h"
#include "engine/physics/simulation/World.h"

#include <LinearMath/btTransformUtil.h>

namespace engine::physics {

namespace {

constexpr float Step = Clock::PhysicsStep;
/// How far a body may stray, in metres and radians, while it waits for sleep.
constexpr float RestShift = 0.03f;
constexpr float RestTurn = 0.06f;
/// A head or a shin that lies against its joint's limit goes on rolling slowly, and would keep the whole body awake.
constexpr float FallenRagdollLeeway = 3;
/// Radians a second.
constexpr float FastestSpin = 7;
/// A kinematic body that is faster than this has been put in a new place, and flings nothing away.
constexpr float JumpSpeed = 60;
constexpr float SecondsUntilSleep = 0.9f;
/// Small parts that turn more easily than this radius of gyration allows make joints shake.
constexpr float LeastGyration = 0.12f;
/// Below these, in metres and radians a second, a body in a heap keeps only a share of its speed in each step.
constexpr float CreepSpeed = 0.15f;
constexpr float CreepSpin = 0.4f;
constexpr float CreepShare = 0.3f;
/// A ragdoll is given this long to fall over first.
constexpr float SecondsToFall = 3;
constexpr float StepsOfLead = 3;

/// The squared radii of gyration of a box.
Vec3 Gyration(Vec3 size) {
    // Around each axis the two other sides count. A size of (1, 2, 3) has the squares 1, 4 and 9,
    // and gives (13, 10, 5) / 12.
    const Vec3 squared = size * size;
    return (Vec3(squared.x + squared.y + squared.z) - squared) / 12.0f;
}

} // namespace

Body::Body(RigidBody& owner) : _owner(owner) {
    _bullet.setFlags(0);
}

Body::~Body() {
    // Disconnect has to take the link out of the list, or this would not end.
    while (!links.empty())
        links.back()->Disconnect();
}

void Body::Enter() {
    _world = &_owner.GetEngine().Get<Physics>().GetWorld();
    _poseIsStale = _massIsStale = true;
    // The body starts without mass; WeighShapes gives a dynamic one its mass at the next refresh.
    _bullet.setMassProps(0, {0, 0, 0});
    _bullet.setCollisionFlags(kinematic ? btCollisionObject::CF_KINEMATIC_OBJECT : 0);
    _bullet.updateInertiaTensor();
    NoteParent();
    _world->staleBodies.Add(*this);
    // Both poses start out equal, so that entering the world does not count as motion.
    _pose = _poseAtLastStep = {_owner.GetObject().Position(), _owner.GetObject().Rotation()};
    Stir();
}

void Body::Leave() {
    // Losing shapes may list a dynamic body as stale and wake it. So this comes first, the body is
    // put to sleep and taken off the lists afterwards, and the world is forgotten last.
    ResetShapes();
    for (Link* link : links)
        link->WakeBodies();
    Sleep();
    _world->staleBodies.Remove(*this);
    _world = nullptr;
}

void Body::Attach(Shape& shape) {
    // A shape must not be attached at an outdated pose. Making both poses equal keeps the way to
    // the new place from being taken for speed.
    if (_poseIsStale) {
        ReadPose();
        _poseAtLastStep = _pose;
    }
    _shapes.push_back(&shape);
    wheelCount += shape.tyre != nullptr;
    NoteMassChange();
}

void Body::Detach(Shape& shape) {
    std::erase(_shapes, &shape);
    wheelCount -= shape.tyre != nullptr;
    NoteMassChange();
}

bool Body::IsPartOfSameWhole(const Body& other) const {
    // Family 0 means none, so two bodies without a family do not match by it. Links count directly
    // only: if A is linked to B and B to C, A and C are no whole unless they share a family.
    return this == &other || (family != 0 && family == other.family) ||
           std::ranges::any_of(links, [&](const Link* link) { return link->Other(*this) == &other; });
}

void Body::ResetShapes() {
    while (!_shapes.empty())
        _shapes.back()->Reset();
}

void Body::NoteMove() {
    // While the world writes poses, a write to one object can move another that has a body. The
    // simulated pose still holds, so it is written again and not read back from the object.
    if (IsDynamic() && _world->IsWritingPoses())
        return _world->unwrittenBodies.Add(*this);
    _poseIsStale = true;
    // An animated limb whose collider is off is of no concern to anybody.
    if (_world && (!kinematic || !_shapes.empty()))
        _world->staleBodies.Add(*this);
    else if (_world && std::ranges::any_of(links, [](const Link* link) { return link->HoldsDynamicBody(); }))
        _world->staleBodies.Add(*this);
}

void Body::NoteMassChange() {
    // A body that is not dynamic is just marked, and gets weighed when MakeCurrent asks for it.
    _massIsStale = true;
    if (IsDynamic()) {
        _world->staleBodies.Add(*this);
        Wake();
    }
}

void Body::NoteParent() {
    depth = 0;
    for (const Object* above = _owner.GetObject().Parent(); above; above = above->Parent())
        ++depth;
}

void Body::Refresh() {
    // The pose comes first, since WeighShapes places the centre of mass by it.
    if (_poseIsStale)
        ReadPose();
    if (_massIsStale && IsDynamic())
        WeighShapes();
}

void Body::MakeCurrent() {
    if (_world)
        _world->CatchUp();
    Refresh();
    if (_massIsStale)
        WeighShapes();
}

void Body::Wake() {
    // A body that is awake keeps its time at rest. To start that time anew, call Stir.
    if (!IsAwake())
        Stir();
}

void Body::Stir() {
    _secondsAtRest = _secondsLeftAlone = 0;
    _restingPose = _pose;
    if (IsDynamic() && !IsAwake()) {
        _world->awakeBodies.Add(*this);
        // Alone in its own island at first.
        island = this;
    }
}

void Body::Sleep() {
    _world->awakeBodies.Remove(*this);
    // Without this the body would go on with its old speed when it wakes.
    _bullet.setLinearVelocity({0, 0, 0});
    _bullet.setAngularVelocity({0, 0, 0});
    _bullet.clearForces();
}

bool Body::IsAtRest() const {
    return _secondsAtRest >= SecondsUntilSleep;
}

void Body::MeasureVelocity() {
    if (_poseIsStale) {
        ReadPose();
        _poseAtLastStep = _pose;
    }
    btVector3 linear{0, 0, 0};
    btVector3 angular{0, 0, 0};
    // Taken at the centre of mass, because that is the point whose velocity Bullet keeps.
    const Vec3 before = _poseAtLastStep.TransformPoint(_center);
    const bool jumped = glm::distance(before, _pose.TransformPoint(_center)) > JumpSpeed * Step;
    // A move made in an earlier step is over, so the body counts as standing still.
    if (_stepOfLastMove == _world->StepNumber() && !jumped)
        btTransformUtil::calculateVelocity(ToBullet(before, _poseAtLastStep.rotation), _bullet.getWorldTransform(),
                                           Step, linear, angular);
    _bullet.setLinearVelocity(linear);
    _bullet.setAngularVelocity(angular);
}

void Body::RiseAboveTerrain() {
    // Runs once after each time that ReadPose has taken over a pose from the object.
    if (!std::exchange(_placedByHand, false))
        return;
    float depthUnder = 0;
    for (Shape* shape : _shapes)
        for (const Piece& piece : shape->Pieces())
            for (const Pair* pair : piece.pairs)
                if (pair->kind == Pair::Kind::Contact)
                    depthUnder = glm::max(depthUnder, DepthUnder(piece.bounds, pair->Other(piece)));
    // The deepest piece decides: depths of 0.1 and 0.3 lift the body by 0.3.
    if (depthUnder > 0)
        MoveTo({_pose.position + axis::Up * depthUnder, _pose.rotation});
}

void Body::Accelerate() {
    _bullet.applyCentralForce(ToBullet(constantForce + (useGravity ? World::Gravity() * mass : Vec3())));
    _bullet.integrateVelocities(Step);
    _bullet.clearForces();
    // Strong drag stops the body at zero instead of turning it back.
    _bullet.setLinearVelocity(_bullet.getLinearVelocity() * glm::max(0.0f, 1 - drag * Step));
    const btVector3 spin = _bullet.getAngularVelocity() * glm::max(0.0f, 1 - angularDrag * Step);
    // A spin of 14 is multiplied by 7 / 14 and so comes down to 7, while one below 7 is multiplied
    // by 7 / 7. The larger value as divisor also rules out a division by zero.
    _bullet.setAngularVelocity(freezeRotation ? spin * 0 : spin * (FastestSpin / glm::max(spin.length(), FastestSpin)));
}

// What the solver leaves unsolved would keep a heap or a ragdoll creeping for minutes.
void Body::DampCreep() {
    _secondsLeftAlone += Step;
    // Members of a family wait until the time to fall has passed since they were last stirred.
    // Other bodies are damped only without links and wheels, so a slow door or vehicle is not held
    // up.
    const bool settles = family != 0 ? _secondsLeftAlone > SecondsToFall : links.empty() && wheelCount == 0;
    if (leansOnBody && settles && _bullet.getLinearVelocity().length() < CreepSpeed &&
        _bullet.getAngularVelocity().length() < CreepSpin) {
        // A speed of 0.1 falls to 0.03 and then to 0.009, unless something pushes the body again.
        _bullet.setLinearVelocity(_bullet.getLinearVelocity() * CreepShare);
        _bullet.setAngularVelocity(_bullet.getAngularVelocity() * CreepShare);
    }
}

void Body::Advance() {
    DampCreep();
    btTransform predicted;
    _bullet.predictIntegratedTransform(Step, predicted);
    Pose target{.rotation = freezeRotation ? _pose.rotation : glm::normalize(FromBullet(predicted.getRotation()))};
    // The prediction moves the centre of mass, so the origin has to be worked back from it with
    // the new rotation.
    target.position = FromBullet(predicted.getOrigin()) - target.rotation * _center;
    // Sliding along one surface may lead into a second.
    for (int pass = 0; pass < 3; ++pass) {
        const Vec3 shift = HoldBack(target);
        if (shift == Vec3(0))
            break;
        target.position += shift;
    }
    MoveTo(target);

    // Judged by the way made and not by speed, since the bodies in a heap never quite stop trembling.
    const Quat turn = glm::conjugate(_restingPose.rotation) * _pose.rotation;
    const float leeway = family != 0 && _secondsLeftAlone > SecondsToFall ? FallenRagdollLeeway : 1;
    // The resting pose stays put while the time adds up, so a slow drift in one direction does
    // leave the leeway in the end. Twice the length of the vector part is nearly the angle when
    // the turn is small.
    const bool stayed = glm::distance(_restingPose.position, _pose.position) < RestShift * leeway &&
                        2 * glm::length(Vec3(turn.x, turn.y, turn.z)) < RestTurn * leeway;
    _secondsAtRest = stayed ? _secondsAtRest + Step : 0;
    if (_secondsAtRest == 0)
        _restingPose = _pose;
}

void Body::WritePose() {
    Object& object = _owner.GetObject();
    // Marked as listed, so that its own write does not list it again.
    unwrittenSlot = 0;
    object.SetPositionAndRotation(_pose.position, _pose.rotation);
    unwrittenSlot = -1;
    // Only a pose that has been read reports its next move.
    object.WorldPose();
    for (const Shape* shape : _shapes)
        shape->GetCollider().GetObject().WorldPose();
}

void Body::ReadPose() {
    _poseIsStale = false;
    // The first read in a step keeps the previous pose for MeasureVelocity. Further reads in that
    // step leave it alone, so the speed covers the whole way.
    if (_world && std::exchange(_stepOfLastMove, _world->StepNumber()) != _world->StepNumber())
        _poseAtLastStep = _pose;
    const Pose& pose = _owner.GetObject().WorldPose();
    _pose = {pose.position, pose.rotation};
    _bullet.setCenterOfMassTransform(ToBullet(_pose.TransformPoint(_center), _pose.rotation));
    _placedByHand = true;
    Stir();
    // Whatever hangs on this body must react to its new place.
    for (Link* link : links)
        link->WakeBodies();
}

void Body::WeighShapes() {
    constexpr float LeastVolume = 1e-6f;
    _massIsStale = false;
    float volume = 0;
    Vec3 middle;
    Vec3 aboutOrigin;
    // Squared distance from each axis: an offset of (1, 2, 3) gives (13, 10, 5).
    const auto across = [](Vec3 offset) { return SquaredLength(offset) - offset * offset; };
    for (Shape* shape : _shapes) {
        for (const Piece& piece : shape->IsSolid() ? shape->Pieces() : std::span<Piece>()) {
            // Each piece weighs as much as the volume of its bounding box in the body's space,
            // whatever its real form.
            const Bounds box = BoundsOf(Transformed(piece.local, shape->PoseInBody()));
            // Even a flat piece gets some weight, so the volume is above zero as soon as there is
            // a piece.
            const float share = glm::max(box.Size().x * box.Size().y * box.Size().z, LeastVolume);
            volume += share;
            middle += box.Center() * share;
            // The parallel axis theorem: the piece's own gyration plus its squared distance from
            // the axes through the origin.
            aboutOrigin += (Gyration(box.Size()) + across(box.Center())) * share;
        }
    }
    if (volume > 0)
        middle /= volume;
    // The same theorem backwards, from the origin to the centre of mass. Cubes of size 1 at x = 1
    // and x = -1 give 2 / 12 + 1 = 1.17 around y. A body without solid shapes gets 1.
    const Vec3 ofShapes = volume > 0 ? aboutOrigin / volume - across(middle) : Vec3(1);
    const glm::mat3 turn = glm::mat3_cast(inertiaRotation);
    // Squared entries of the rotation give the diagonal of the turned inertia; the rest of that
    // matrix is dropped.
    const Vec3 gyration = glm::matrixCompMult(turn, turn) * ofShapes;

    // Contacts held by the shapes are dropped when the centre that they turn around moves.
    if (const Vec3 center = centerOfMass.value_or(middle); std::exchange(_center, center) != center)
        for (Shape* shape : _shapes)
            shape->ForgetContacts();
    // Bullet takes an inertia of zero as one that cannot be turned, which is how a frozen rotation
    // holds against impulses.
    if (IsDynamic())
        _bullet.setMassProps(
            mass, ToBullet(glm::max(gyration, LeastGyration * LeastGyration) * mass * (freezeRotation ? 0.0f : 1.0f)));
    _bullet.setCenterOfMassTransform(ToBullet(_pose.TransformPoint(_center), _pose.rotation));
}

void Body::MoveTo(const Pose& pose) {
    _pose = pose;
    _bullet.setCenterOfMassTransform(ToBullet(pose.TransformPoint(_center), pose.rotation));
    // The way that the body covers in three steps at its present speed: 0.6 m at 10 m/s if a step
    // were 0.02 s.
    const Vec3 lead = FromBullet(_bullet.getLinearVelocity()) * (Step * StepsOfLead);
    for (Shape* shape : _shapes) {
        shape->Place(pose * shape->PoseInBody(), lead);
        for (Piece& piece : shape->Pieces())
            piece.pressed = false;
    }
}

Vec3 Body::HoldBack(const Pose& target) {
    Pose move{.rotation = target.rotation * glm::conjugate(_pose.rotation)};
    // The move turns points around the world's origin, so the old position has to be turned before
    // it is subtracted. It then carries any point of the body from the present pose to the target.
    move.position = target.position - move.rotation * _pose.position;
    Vec3 shift;
    for (Shape* shape : _shapes) {
        for (const Piece& piece : shape->IsSolid() ? shape->Pieces() : std::span<Piece>()) {
            const Vec3 setBack = SetBack(piece, move, _world->GetBroadphase());
            // Added before the next piece is tried, so that two pieces against one wall do not
            // both ask for the full way back. A sum of zero tells Advance that the target is free.
            move.position += setBack;
            shift += setBack;
        }
    }
    return shift;
}

} // namespace engine::physics
