/*
 * Ties a body to a holder, or to an immovable one, with a Bullet constraint. `Connect` enters the
 * link in the lists of both bodies, `Prepare` brings the constraint's frames and limits up to date
 * for one step, and `Disconnect` undoes it all. `Prepare` and `HoldsDynamicBody` read `_body`
 * unchecked, so they need a connected link.
 */
#include "engine/physics/simulation/Link.h"

#include "engine/physics/geometry/BulletMath.h"
#include "engine/physics/simulation/Body.h"

#include <BulletDynamics/ConstraintSolver/btGeneric6DofSpring2Constraint.h>

namespace engine::physics {

namespace {
constexpr int SolverIterations = 24;
}

Link::Link() = default;
Link::~Link() = default;

void Link::Connect(Body& body, Body* holder, btRigidBody& immovable) {
    Disconnect();
    _body = &body;
    _holder = holder;
    const btTransform& identity = btTransform::getIdentity();
    _constraint = std::make_unique<btGeneric6DofSpring2Constraint>(holder ? holder->Bullet() : immovable, body.Bullet(),
                                                                   identity, identity);
    _constraint->setOverrideNumSolverIterations(SolverIterations);
    body.links.push_back(this);
    if (holder)
        holder->links.push_back(this);
    body.ResetShapes();
    WakeBodies();
}

void Link::Disconnect() {
    if (!_body)
        return;
    // Waking and resetting go through `_body` and `_holder`, so both must come before the pointers
    // are cleared.
    WakeBodies();
    _body->ResetShapes();
    for (Body* body : {std::exchange(_body, nullptr), std::exchange(_holder, nullptr)})
        if (body)
            std::erase(body->links, this);
    _constraint.reset();
}

bool Link::HoldsDynamicBody() const {
    return _body->IsDynamic() || (_holder && _holder->IsDynamic());
}

void Link::WakeBodies() {
    for (Body* body : {_body, _holder})
        if (body)
            body->Wake();
}

btTypedConstraint* Link::Prepare(std::uint64_t step) {
    // The step is noted even if a body is out of the world. With the link listed by both bodies, a
    // second request in the same step gets null.
    if (std::exchange(_preparedStep, step) == step || !_body->IsInWorld() || (_holder && !_holder->IsInWorld()))
        return nullptr;
    // Bullet's frames start at the centre of mass, the anchors at the object's origin, hence the
    // subtraction.
    _constraint->getFrameOffsetA() =
        ToBullet(anchorInHolder - (_holder ? _holder->LocalCenter() : Vec3()), rotationInHolder * axes);
    _constraint->getFrameOffsetB() = ToBullet(anchor - _body->LocalCenter(), axes);
    for (int turn = 0; turn < 3; ++turn) {
        btRotationalLimitMotor2& motor = *_constraint->getRotationalLimitMotor(turn);
        // Bullet measures the holder's turn against the body.
        motor.m_loLimit = glm::radians(-limits[turn].y);
        // Negating swaps the ends: limits of -30 and 45 degrees become -45 and 30. A free turn,
        // such as (1, -1), gives 1 and -1, which is still least above most, as Bullet expects of a
        // free axis.
        motor.m_hiLimit = glm::radians(-limits[turn].x);
        // The motor's target speed stays at zero, so it acts as friction. A turn with equal limits
        // is locked and needs none.
        motor.m_enableMotor = friction > 0 && limits[turn].x != limits[turn].y;
        motor.m_maxMotorForce = friction * _body->mass;
    }
    return _constraint.get();
}

} // namespace engine::physics
