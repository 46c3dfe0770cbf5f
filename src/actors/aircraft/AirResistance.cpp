/*
 * Slows an aircraft on every physics step while its controller is enabled, by a force worked out
 * along the aircraft's own axes.
 */
#include "actors/aircraft/AirResistance.h"

#include "actors/aircraft/FlightController.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/Fields.h"
#include "frame/helpers/TransformExtensions.h"

namespace Code::Logic {

void AirResistance::Describe(engine::Fields& fields) {
    fields.OrOwn("_rigidbody", _rigidbody);
    fields.OrOwn("_controller", _controller);
    fields.Required("_drag", _drag);
    fields("_leans", _leans);
    fields("_brakesDrop", _brakesDrop);
}

void AirResistance::FixedUpdate() {
    if (!_controller->Enabled())
        return;
    const engine::Quat axes = _leans ? GetObject().Rotation() : Helpers::TransformExtensions::GetYRotation(GetObject());
    const engine::Vec3 airflow = glm::inverse(axes) * _rigidbody->Velocity();
    engine::Vec3 drag = _drag;
    if (!_brakesDrop && airflow.y < 0)
        drag.y = 0;
    // As an acceleration the drag is independent of mass. A local velocity of (2, 0, 30) with a
    // drag of (1, 0.5, 0.1) gives (-2, 0, -3), turned back into world axes.
    _rigidbody->AddForce(axes * (-airflow * drag), engine::ForceMode::Acceleration);
}

} // namespace Code::Logic
