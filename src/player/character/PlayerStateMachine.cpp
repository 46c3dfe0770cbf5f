/*
 * Maps the two ways of walking onto matching sets of controller calls. The active state moves the
 * body, updates the controller's states and turns the body in the fixed step, then updates the
 * move angle in the late step.
 */
#include "player/character/PlayerStateMachine.h"

#include "player/kit/movement/FirstPersonController.h"

namespace Code::Logic {

void WalkingFreeLookState::FixedUpdate() {
    _controller.UpdateMovingForwardFreeLookState();
    _controller.UpdateStates();
    _controller.UpdateRotationFreeCameraState();
}

void WalkingFreeLookState::LateUpdate() {
    _controller.UpdateMoveAngleFreeLookState();
}

void WalkingCameraLookState::FixedUpdate() {
    _controller.UpdateMovingForwardCameraLookState();
    _controller.UpdateStates();
    _controller.UpdateRotationCameraLookState();
}

void WalkingCameraLookState::LateUpdate() {
    _controller.UpdateMoveAngleCameraLookState();
}

PlayerStateMachine::PlayerStateMachine(Gunwright::FirstPersonController& controller) {
    Add<WalkingFreeLookState>(controller);
    Add<WalkingCameraLookState>(controller);
    // Takes no controller, because this state never calls it.
    Add<DeadState>();
}

} // namespace Code::Logic
