#pragma once

#include "frame/states/StateMachine.h"

namespace Gunwright {
class FirstPersonController;
}

namespace Code::Logic {

/// The unarmed walk: the body turns to where the stick points.
class WalkingFreeLookState final : public Infrastructure::IState {
public:
    explicit WalkingFreeLookState(Gunwright::FirstPersonController& controller) : _controller(controller) {}

    void FixedUpdate() override;
    void LateUpdate() override;

private:
    Gunwright::FirstPersonController& _controller;
};

/// The armed walk: the body turns with the camera.
class WalkingCameraLookState final : public Infrastructure::IState {
public:
    explicit WalkingCameraLookState(Gunwright::FirstPersonController& controller) : _controller(controller) {}

    void FixedUpdate() override;
    void LateUpdate() override;

private:
    Gunwright::FirstPersonController& _controller;
};

/// Nothing steps the controller, so the root stays where the player died.
class DeadState final : public Infrastructure::IState {};

/// How the player walks. It belongs to a component beside the controller, and goes with it.
class PlayerStateMachine final : public Infrastructure::StateMachine {
public:
    explicit PlayerStateMachine(Gunwright::FirstPersonController& controller);
};

} // namespace Code::Logic
