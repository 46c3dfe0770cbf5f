#pragma once

#include "engine/scene/Component.h"

namespace engine {

/// Turns its object about one of its own axes, as a rotor or a propeller.
class Spinner final : public EngineComponent {
public:
    static constexpr float TopSpeed = 3000;

    /// Degrees a second, kept within 0..`TopSpeed`.
    float Speed() const { return _speed; }
    void SetSpeed(float speed) { _speed = glm::clamp(speed, 0.0f, TopSpeed); }

    void Describe(Fields& fields) override;

private:
    void Update() override;

    Vec3 _axis = axis::Up;
    float _speed = 0;
};

} // namespace engine
