/*
 * Turns the camera's pitch into a height for the player's aim target. While aiming is on, each
 * Tick reads the pitch and its two limits from PlayerCamera and passes the resulting height to the
 * base class, whose LateTick then steps the solver.
 */
#include "player/animation/AimIKPlayerService.h"

#include "player/camera/PlayerCamera.h"

namespace Code::Logic {

AimIKPlayerService::AimIKPlayerService(engine::AimSolver& aimIK, engine::LimbSolver& rightHandIK,
                                       engine::LimbSolver& leftHandIK, engine::Object& targetAim, PlayerCamera& camera)
    : AimIKService(aimIK, rightHandIK, leftHandIK, targetAim), _camera(camera) {}

void AimIKPlayerService::Tick() {
    if (IsAiming())
        SetTargetHeight(GetCurrentAimTargetPosition());
}

float AimIKPlayerService::GetCurrentAimTargetPosition() const {
    // The scale runs backwards because positive pitch looks down. With limits of 70 and -30 a
    // degree is worth 0.108, so pitch 70 gives -4.8, pitch 15 gives 1.14 and pitch -30 gives 6.
    // The limits must differ, since their difference is the divisor.
    constexpr float MaxTargetHeight = 6, MinTargetHeight = -4.8f;
    const float aimYStep = (MaxTargetHeight - MinTargetHeight) / (_camera->TopClamp() - _camera->BottomClamp());
    return MinTargetHeight + (_camera->TopClamp() - _camera->CurrentXLookAngle()) * aimYStep;
}

} // namespace Code::Logic
