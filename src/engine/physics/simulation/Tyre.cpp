#include "engine/physics/simulation/Tyre.h"

#include "engine/physics/WheelCollider.h"
#include "engine/physics/simulation/World.h"

#include <BulletDynamics/ConstraintSolver/btTypedConstraint.h>

namespace engine::physics {

namespace {

constexpr float Step = Clock::PhysicsStep;
/// As a share of the load.
constexpr float RollingResistance = 0.015f;
/// A rolling tyre's side force grows with its sideways speed, up to this share of its forward speed or this many m/s.
constexpr float SlipShare = 0.35f;
constexpr float FullSlip = 2;
/// A tyre whose full slip would be less than this is standing, and holds fast.
constexpr float LeastSlip = 0.1f;
/// How fast a spring that has been pushed past its end lifts the body: per second, and at most in m/s.
constexpr float RecoveryRate = 10;
constexpr float FastestRecovery = 1;
/// The share of its speed that a wheel in the air keeps in each step.
constexpr float FreeSpin = 0.99f;

} // namespace

/// Holds the body's speed along three directions, with no more than a given force for each.
class Tyre::Grip final : public btTypedConstraint {
public:
    struct Row {
        Vec3 direction;
        /// From the centre of mass.
        Vec3 arm;
        float leastForce = 0;
        float mostForce = 0;
        float speed = 0;
    };

    Grip(btRigidBody& body, btRigidBody& ground) : btTypedConstraint(CONTACT_CONSTRAINT_TYPE, body, ground) {}

    void getInfo1(btConstraintInfo1* info) override { *info = {static_cast<int>(rows.size()), 0}; }
    void getInfo2(btConstraintInfo2* info) override {
        int at = 0;
        for (const Row& row : rows) {
            const Vec3 lever = glm::cross(row.arm, row.direction);
            for (int side = 0; side < 3; ++side) {
                info->m_J1linearAxis[at + side] = row.direction[side];
                info->m_J1angularAxis[at + side] = lever[side];
            }
            info->m_constraintError[at] = row.speed;
            info->m_lowerLimit[at] = row.leastForce * Step;
            info->m_upperLimit[at] = row.mostForce * Step;
            at += info->rowskip;
        }
    }
    // Bullet asks every constraint for these two; this one has no parameters.
    void setParam(int, btScalar, int) override {}
    btScalar getParam(int, int) const override { return 0; }

    std::array<Row, 3> rows;
};

Tyre::Tyre(WheelCollider& wheel, Shape& shape) : _wheel(wheel), _shape(shape) {}
Tyre::~Tyre() = default;

btTypedConstraint* Tyre::Prepare() {
    Body& body = *_shape.GetBody();
    btRigidBody& chassis = body.Bullet();
    const Pose pose = body.GetPose() * _shape.PoseInBody();
    const Vec3 up = pose.rotation * axis::Up;
    const float radius = _wheel._radius * glm::abs(pose.scale.y);
    const float travel = _wheel._suspensionDistance / 2;

    const auto ground = FindGround({pose.position + up * (travel + radius), -up}, 2 * (travel + radius));
    _wheel._grounded = ground.has_value();
    const float compression = ground ? travel + 2 * radius - ground->distance : -travel;
    _wheel._compression = glm::min(compression, travel);
    if (!ground)
        return nullptr;

    const Vec3 normal = ground->normal;
    const Vec3 arm = ground->point - FromBullet(chassis.getCenterOfMassPosition());
    const Vec3 velocity = FromBullet(chassis.getVelocityInLocalPoint(ToBullet(arm)));
    const float rate = 2 * Pi * _wheel._springFrequency;
    const float lift = glm::length(World::Gravity()) + rate * rate * _wheel._compression -
                       2 * _wheel._dampingRatio * rate * glm::dot(velocity, normal);
    const float load = glm::max(lift, 0.0f) * body.mass / body.wheelCount;
    chassis.applyForce(ToBullet(normal * load), ToBullet(arm));

    const Vec3 axle = pose.rotation * AngleAxis(_wheel._steerAngle, axis::Up) * axis::Right;
    const Vec3 forward = Normalized(glm::cross(axle, normal));
    const Vec3 sideways = glm::cross(normal, forward);
    // Grip acts nearly at the height of the centre of mass, so that no turn rolls the vehicle over.
    const Vec3 gripArm = arm - up * glm::dot(arm, up) * (1 - _wheel._rollInfluence);

    const float traction = load * _wheel._forwardGrip;
    const float drive = _wheel._motorTorque / radius;
    const float brake = _wheel._brakeTorque / radius + load * RollingResistance;
    const float fullSlip = glm::min(glm::abs(glm::dot(velocity, forward)) * SlipShare, FullSlip);
    const float bite = fullSlip < LeastSlip ? 1 : Clamp01(glm::abs(glm::dot(velocity, sideways)) / fullSlip);
    // A steered wheel gives way first, so the vehicle runs wide and does not spin.
    const float hold = load * _wheel._sidewaysGrip * bite * glm::abs(glm::cos(glm::radians(_wheel._steerAngle)));
    const float excess = compression - travel;

    if (!_grip || &_grip->getRigidBodyA() != &chassis)
        _grip = std::make_unique<Grip>(chassis, _shape.GetWorld().Immovable());
    _grip->rows = {{
        {forward, gripArm, glm::clamp(drive - brake, -traction, traction),
         glm::clamp(drive + brake, -traction, traction)},
        {sideways, gripArm, -hold, hold},
        {normal, arm, 0, BT_LARGE_FLOAT, excess < 0 ? excess / Step : glm::min(excess * RecoveryRate, FastestRecovery)},
    }};
    return _grip.get();
}

void Tyre::Finish() {
    if (_wheel._grounded) {
        const Grip::Row& rolling = _grip->rows[0];
        const Vec3 velocity = FromBullet(_shape.Carrier().getVelocityInLocalPoint(ToBullet(rolling.arm)));
        const float radius = _wheel._radius * glm::abs(_wheel.GetObject().WorldPose().scale.y);
        _wheel._rpm = glm::dot(velocity, rolling.direction) / (2 * Pi * radius) * 60;
    } else {
        _wheel._rpm *= _wheel._brakeTorque > 0 ? 0 : FreeSpin;
    }
    if (!_shape.GetBody()->IsAwake())
        _wheel._rpm = 0;
    if (_wheel._visual) {
        const Pose hub = _wheel.HubPose();
        _wheel._visual->SetPositionAndRotation(hub.position, hub.rotation);
    }
}

std::optional<Impact> Tyre::FindGround(const Ray& ray, float length) {
    // A wall, or the ground beside an overturned vehicle, is nothing to stand on.
    constexpr float LeastFacing = 0.3f;
    const Piece& probe = _shape.Pieces().front();
    std::optional<Impact> ground;
    Pair* support = nullptr;
    for (Pair* pair : probe.pairs) {
        pair->touching = false;
        const auto impact = Cast(ray, 0, ground ? ground->distance : length, pair->Other(probe).world);
        if (impact && glm::dot(impact->normal, ray.direction) < -LeastFacing) {
            ground = impact;
            support = pair;
        }
    }
    if (support)
        support->touching = true;
    return ground;
}

} // namespace engine::physics
