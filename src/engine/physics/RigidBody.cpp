/*
 * Puts the component interface of a rigid body on top of the simulation's `Body`, which holds the
 * settings and the Bullet object. Setters that alter mass, centre or inertia note a mass change,
 * while those that can start motion stir the body awake. The relative, positional and explosive
 * pushes all end in `AddForce` and `AddTorque`, which turn the four modes into Bullet's forces and
 * impulses. `ConstantForce` adds its share to a sum kept in the body.
 */
#include "engine/physics/RigidBody.h"

#include "engine/physics/simulation/World.h"
#include "engine/scene/Fields.h"

namespace engine {

using namespace physics;

namespace {

constexpr float LeastMass = 1e-3f;

bool IsInstant(ForceMode mode) {
    return mode == ForceMode::Impulse || mode == ForceMode::VelocityChange;
}

bool IgnoresMass(ForceMode mode) {
    return mode == ForceMode::Acceleration || mode == ForceMode::VelocityChange;
}

/// Readies a body for a push; false when the push can do nothing.
bool PrepareFor(Body& body, Vec3 push) {
    // A zero push returns before the body is stirred, so calling with no force in every frame does
    // not keep it awake. Infinite or NaN pushes must not reach Bullet, where they would spoil the
    // velocity for good.
    if (!body.IsDynamic() || push == Vec3(0) || !IsFinite(push))
        return false;
    body.MakeCurrent();
    body.Stir();
    return true;
}

void SetMotion(Body& body, void (btRigidBody::*set)(const btVector3&), Vec3 velocity) {
    if (body.kinematic || !IsFinite(velocity))
        return;
    (body.Bullet().*set)(ToBullet(velocity));
    // Setting a zero velocity does not wake a resting body.
    if (velocity != Vec3(0))
        body.Stir();
}

} // namespace

RigidBody::RigidBody() : _body(std::make_unique<Body>(*this)) {}
RigidBody::~RigidBody() = default;

float RigidBody::Mass() const {
    return _body->mass;
}

void RigidBody::SetMass(float mass) {
    // Bullet takes a mass of zero to mean an immovable body, so zero and negative values become
    // 0.001.
    _body->mass = glm::max(mass, LeastMass);
    _body->NoteMassChange();
}

bool RigidBody::IsKinematic() const {
    return _body->kinematic;
}

void RigidBody::SetKinematic(bool kinematic) {
    // A body already in the world has to leave and enter again to take on its new kind; outside
    // it, the flag alone is enough until `OnEnable`.
    if (std::exchange(_body->kinematic, kinematic) != kinematic && _body->IsInWorld()) {
        _body->Leave();
        _body->Enter();
    }
}

bool RigidBody::UseGravity() const {
    return _body->useGravity;
}

void RigidBody::SetUseGravity(bool useGravity) {
    if (std::exchange(_body->useGravity, useGravity) != useGravity)
        WakeUp();
}

bool RigidBody::FreezeRotation() const {
    return _body->freezeRotation;
}

void RigidBody::SetFreezeRotation(bool freeze) {
    if (std::exchange(_body->freezeRotation, freeze) != freeze)
        _body->NoteMassChange();
}

float RigidBody::Drag() const {
    return _body->drag;
}

void RigidBody::SetDrag(float drag) {
    _body->drag = drag;
}

float RigidBody::AngularDrag() const {
    return _body->angularDrag;
}

void RigidBody::SetAngularDrag(float drag) {
    _body->angularDrag = drag;
}

Vec3 RigidBody::CenterOfMass() const {
    _body->MakeCurrent();
    return _body->LocalCenter();
}

void RigidBody::SetCenterOfMass(Vec3 center) {
    if (std::exchange(_body->centerOfMass, center) != center)
        _body->NoteMassChange();
}

void RigidBody::SetInertiaRotation(Quat rotation) {
    _body->inertiaRotation = rotation;
    _body->NoteMassChange();
}

Vec3 RigidBody::WorldCenterOfMass() const {
    return GetObject().Position() + GetObject().Rotation() * CenterOfMass();
}

Vec3 RigidBody::Velocity() const {
    return IsKinematic() ? Vec3() : FromBullet(_body->Bullet().getLinearVelocity());
}

void RigidBody::SetVelocity(Vec3 velocity) {
    SetMotion(*_body, &btRigidBody::setLinearVelocity, velocity);
}

Vec3 RigidBody::AngularVelocity() const {
    return IsKinematic() ? Vec3() : FromBullet(_body->Bullet().getAngularVelocity());
}

void RigidBody::SetAngularVelocity(Vec3 velocity) {
    SetMotion(*_body, &btRigidBody::setAngularVelocity, velocity);
}

void RigidBody::AddForce(Vec3 force, ForceMode mode) {
    if (!PrepareFor(*_body, force))
        return;
    // Bullet divides by the mass, so the modes that ignore it multiply by it first: a
    // `VelocityChange` of 3 on a mass of 2 becomes an impulse of 6, which adds 3 to the velocity.
    const btVector3 push = ToBullet(IgnoresMass(mode) ? force * Mass() : force);
    if (IsInstant(mode))
        _body->Bullet().applyCentralImpulse(push);
    else
        _body->Bullet().applyCentralForce(push);
}

void RigidBody::AddRelativeForce(Vec3 force, ForceMode mode) {
    AddForce(GetObject().Rotation() * force, mode);
}

void RigidBody::AddForceAtPosition(Vec3 force, Vec3 position, ForceMode mode) {
    AddForce(force, mode);
    // The lever arm is crossed with a force that already includes the mass, so the mode is reduced
    // to `Impulse` or `Force`. Passing `Acceleration` on would make `AddTorque` scale by the
    // inertia as well.
    AddTorque(glm::cross(position - WorldCenterOfMass(), IgnoresMass(mode) ? force * Mass() : force),
              IsInstant(mode) ? ForceMode::Impulse : ForceMode::Force);
}

void RigidBody::AddTorque(Vec3 torque, ForceMode mode) {
    if (!PrepareFor(*_body, torque) || FreezeRotation())
        return;
    btRigidBody& bullet = _body->Bullet();
    if (IgnoresMass(mode)) {
        const Quat rotation = _body->GetPose().rotation;
        // The inertia is a diagonal in the body's own axes, so the torque is turned into them,
        // scaled for each axis and turned back. An angular acceleration of 3 about an axis with
        // inertia 2 needs a torque of 6.
        torque = rotation * (FromBullet(bullet.getLocalInertia()) * (glm::conjugate(rotation) * torque));
    }
    if (IsInstant(mode))
        bullet.applyTorqueImpulse(ToBullet(torque));
    else
        bullet.applyTorque(ToBullet(torque));
}

void RigidBody::AddRelativeTorque(Vec3 torque, ForceMode mode) {
    AddTorque(GetObject().Rotation() * torque, mode);
}

void RigidBody::AddExplosionForce(float force, Vec3 center, float radius, float upwardModifier, ForceMode mode) {
    const Vec3 centerOfMass = WorldCenterOfMass();
    // Starting from the centre of mass gives a body without solid colliders a point to be pushed
    // at.
    Bounds bounds{centerOfMass, centerOfMass};
    for (Shape* shape : _body->Shapes())
        if (shape->IsSolid())
            bounds.Include(shape->GetCollider().WorldBounds());
    const auto nearest = [&](Vec3 point) { return glm::clamp(point, bounds.min, bounds.max); };

    // Measured from the true centre to the nearest point of the bounds: with a radius of 10 and a
    // gap of 4, 0.6 of the force is left. A radius of zero or less means no falloff.
    const float falloff = radius > 0 ? Clamp01(1 - glm::distance(center, nearest(center)) / radius) : 1;
    const Vec3 source = center + axis::Down * upwardModifier;
    const Vec3 point = nearest(source);
    // A source inside the bounds is its own nearest point and gives no direction, so the push goes
    // towards the centre of mass, or straight up if the source lies there too.
    const Vec3 direction = Normalized((point == source ? centerOfMass : point) - source);
    AddForceAtPosition((direction == Vec3(0) ? axis::Up : direction) * force * falloff, point, mode);
}

bool RigidBody::IsSleeping() const {
    return !_body->IsAwake();
}

void RigidBody::WakeUp() {
    _body->Stir();
}

void RigidBody::Describe(Fields& fields) {
    fields("mass", _body->mass);
    fields("drag", _body->drag);
    fields("angularDrag", _body->angularDrag);
    fields("kinematic", _body->kinematic);
    fields("useGravity", _body->useGravity);
    fields("freezeRotation", _body->freezeRotation);
    fields("centerOfMass", _body->centerOfMass);
    if (_body->mass < LeastMass)
        fields.Fail("the mass must be positive");
}

void RigidBody::Awake() {
    WatchPose();
}

void RigidBody::OnEnable() {
    _body->Enter();
    // Whether a mesh collider is built as triangles or as a hull depends on its body being
    // dynamic, so the shapes are made anew once the body is in.
    for (Collider* collider : GetObject().GetAllInChildren<Collider>())
        collider->Reshape();
}

void RigidBody::OnDisable() {
    _body->Leave();
}

void RigidBody::OnMoved() {
    _body->NoteMove();
}

void RigidBody::OnParentChanged() {
    _body->NoteParent();
}

void ConstantForce::SetForce(Vec3 force) {
    _force = force;
    if (IsActiveAndEnabled())
        Apply(force);
}

void ConstantForce::Describe(Fields& fields) {
    fields("force", _force);
}

void ConstantForce::Apply(Vec3 force) {
    auto* body = GetObject().Get<RigidBody>();
    if (!body || force == _applied)
        return;
    // Only the difference is added, so other contributions to the sum survive: going from 5 to 8
    // adds 3, and disabling, which applies zero, takes the 8 away again.
    body->GetBody().constantForce += force - std::exchange(_applied, force);
    body->WakeUp();
}

} // namespace engine
