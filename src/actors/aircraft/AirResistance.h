#pragma once

#include "engine/scene/Component.h"

namespace engine {
class RigidBody;
}

namespace Code::Logic {

class FlightController;

/// Brakes an aircraft in flight by a different amount along each axis, so that it goes where it points and comes to a
/// stop. The body's own drag cannot: a vehicle overwrites it, and it is the same in every direction.
class AirResistance final : public engine::Component {
public:
    /// "_rigidbody" and "_controller" default to the components on the object itself.
    void Describe(engine::Fields& fields) override;

private:
    void FixedUpdate() override;

    engine::Ref<engine::RigidBody> _rigidbody;
    engine::Ref<FlightController> _controller;
    /// Sideways, upward and forward, each as a body's drag.
    engine::Vec3 _drag;
    /// Whether the axes pitch and roll with the aircraft, as wings do, or only turn with it.
    bool _leans = true;
    /// Whether the upward drag also brakes a drop. A helicopter's controller alone sets how fast it sinks.
    bool _brakesDrop = true;
};

} // namespace Code::Logic
