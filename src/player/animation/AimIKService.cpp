/*
 * Switches the aim and hand solvers on and off together and places the aim target that they work
 * toward. One flag, set through Switch, decides whether LateTick steps the aim solver. The bot
 * variant also toggles the aim solver itself and derives the target height from an angle.
 */
#include "player/animation/AimIKService.h"

#include "engine/animation/AimSolver.h"
#include "engine/animation/LimbSolver.h"
#include "engine/scene/Object.h"

namespace Code::Logic {

AimIKService::AimIKService(engine::AimSolver& aimIK, engine::LimbSolver& rightHandIK, engine::LimbSolver& leftHandIK,
                           engine::Object& targetAim)
    : _aimIK(aimIK), _rightHandIK(rightHandIK), _leftHandIK(leftHandIK), _targetAim(targetAim) {
    // Brings the solver weights into line with the cleared flag, whatever they were before.
    Switch(false);
}

void AimIKService::LateTick() {
    if (_enabled)
        _aimIK->Step();
}

void AimIKService::SetTargetHeight(float height) {
    _targetAim->SetLocalPosition(engine::WithY(_targetAim->LocalPosition(), height));
}

// The flag, the weights and the hand solvers change here together, so they can't disagree. Aim
// gets half weight while the hands get full weight.
void AimIKService::Switch(bool enabled) {
    constexpr float AimWeight = 0.5f;
    _enabled = enabled;
    _aimIK->SetWeight(enabled ? AimWeight : 0);
    for (engine::LimbSolver* hand : {_rightHandIK, _leftHandIK}) {
        hand->SetWeight(enabled ? 1 : 0);
        hand->SetEnabled(enabled);
    }
}

void AimIKBotService::EnableAiming() {
    AimIKService::EnableAiming();
    AimIK().SetEnabled(true);
}

void AimIKBotService::DisableAiming() {
    AimIKService::DisableAiming();
    AimIK().SetEnabled(false);
}

void AimIKBotService::UpdateAimTargetPosition(float angle) {
    constexpr float AimYCenter = 1, MaxTargetOffset = 2;
    // The height is linear in the angle: 0 degrees gives 1, 45 gives 3 and -45 gives -1. Nothing
    // is clamped here, so a larger angle goes past those heights.
    SetTargetHeight(AimYCenter + angle * MaxTargetOffset / MaxAngleOffset);
}

} // namespace Code::Logic
