#pragma once

#include "engine/physics/geometry/Distance.h"

#include <memory>

class btTypedConstraint;

namespace engine {
class WheelCollider;
}

namespace engine::physics {

class Body;
class Shape;

/// What a `WheelCollider` is in the simulation. Its spring is a force. Its grip and the end of its travel are rows for
/// the solver, which is what lets a braked car stand quite still.
class Tyre {
public:
    Tyre(WheelCollider& wheel, Shape& shape);
    ~Tyre();

    /// Feels for the ground and applies the spring. The constraint for this step, or null in the air.
    btTypedConstraint* Prepare();
    /// After the step: the wheel's speed and the pose of its visual.
    void Finish();

private:
    class Grip;

    std::optional<Impact> FindGround(const Ray& ray, float length);

    WheelCollider& _wheel;
    Shape& _shape;
    std::unique_ptr<Grip> _grip;
};

} // namespace engine::physics
