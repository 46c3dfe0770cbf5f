/*
 * Holds the settings and controls of a wheel and owns the `Tyre` that works with them. The
 * constructor hangs the tyre on the collider's shape, and queries recognise a wheel by that
 * pointer. Changes of control wake the body, since one at rest would otherwise not respond.
 */
#include "engine/physics/WheelCollider.h"

#include "engine/physics/simulation/Shape.h"
#include "engine/physics/simulation/Tyre.h"
#include "engine/scene/Fields.h"

namespace engine {

WheelCollider::WheelCollider() : _tyre(std::make_unique<physics::Tyre>(*this, GetShape())) {
    GetShape().tyre = _tyre.get();
}

WheelCollider::~WheelCollider() = default;

void WheelCollider::SetMotorTorque(float torque) {
    if (std::exchange(_motorTorque, torque) != torque)
        GetShape().WakeBody();
}

void WheelCollider::SetBrakeTorque(float torque) {
    torque = glm::max(torque, 0.0f);
    // Only easing the brake wakes the body: going from 500 to 200 may let it roll, while going
    // from 200 to 500 can only hold it.
    if (std::exchange(_brakeTorque, torque) > torque)
        GetShape().WakeBody();
}

void WheelCollider::SetSteerAngle(float degrees) {
    if (std::exchange(_steerAngle, degrees) != degrees)
        GetShape().WakeBody();
}

Pose WheelCollider::HubPose() const {
    const Object& object = GetObject();
    return {object.Position() + object.Up() * _compression, object.Rotation() * AngleAxis(_steerAngle, axis::Up)};
}

void WheelCollider::Describe(Fields& fields) {
    fields("radius", _radius);
    fields("suspensionDistance", _suspensionDistance);
    fields("springFrequency", _springFrequency);
    fields("dampingRatio", _dampingRatio);
    fields("forwardGrip", _forwardGrip);
    fields("sidewaysGrip", _sidewaysGrip);
    fields("rollInfluence", _rollInfluence);
    fields("visual", _visual);
    if (_radius <= 0)
        fields.Fail("the radius must be positive");
}

// A ball around the whole ray, whose pairs are what the wheel may stand on.
void WheelCollider::Build(physics::Shape& shape) const {
    // With the default sizes this is 0.35 + 0.15 = 0.5.
    shape.Add(physics::Round{{}, {}, _radius + _suspensionDistance / 2});
}

} // namespace engine
