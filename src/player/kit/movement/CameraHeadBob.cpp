/*
 * Measures how far the object really moved in each physics step and adds a matching part of a
 * stride to a running count, whatever caused the movement.
 */
#include "player/kit/movement/CameraHeadBob.h"

#include "engine/scene/Fields.h"
#include "player/kit/movement/FirstPersonController.h"

namespace Gunwright {

void CameraHeadBob::Describe(engine::Fields& fields) {
    fields.OrOwn("controller", _controller);
    fields("headBobFrequency", _headBobFrequency);
    fields("bobStrideSpeedLengthen", _bobStrideSpeedLengthen);
}

void CameraHeadBob::OnEnable() {
    // Without this, the distance covered while disabled would count as one huge step.
    _previousPosition = GetObject().Position();
}

void CameraHeadBob::FixedUpdate() {
    constexpr float Step = engine::Clock::PhysicsStep, ClimbingFactor = 4, AirborneFactor = 0.25f;
    const engine::Vec3 position = GetObject().Position();
    const engine::Vec3 velocity = (position - std::exchange(_previousPosition, position)) / Step;
    float speed =
        _controller->IsClimbing() ? glm::length(velocity) * ClimbingFactor : glm::length(engine::Horizontal(velocity));
    if (!_controller->IsGrounded())
        speed *= AirborneFactor;
    // Strides lengthen with speed, so the count levels off: with the default values, speed 4 gives
    // 4 / 2.4 / 1.5, about 1.1 cycles a second, and no speed reaches 2.
    _headBobCycle += speed / (speed * _bobStrideSpeedLengthen + 1) * Step / _headBobFrequency;
}

} // namespace Gunwright
