#pragma once

#include "engine/core/Keyframes.h"
#include "engine/scene/Component.h"

namespace engine {
class Spinner;
}

namespace Code::Logic {

class AirplaneMobileController;

/// Turns the spinner beside it with an airplane's motor, and lets it run down when the pilot has left.
class Propeller final : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

private:
    void Update() override;

    engine::Ref<engine::Spinner> _spinner;
    engine::Ref<AirplaneMobileController> _controller;
    /// Degrees a second, by the motor value.
    engine::Keyframes<float> _speed;
    float _acceleration = 900;
};

} // namespace Code::Logic
