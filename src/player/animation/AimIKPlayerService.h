#pragma once

#include "player/animation/AimIKService.h"

namespace Code::Logic {

class PlayerCamera;

/// Aims the player up and down with the camera's pitch.
class AimIKPlayerService final : public AimIKService {
public:
    AimIKPlayerService(engine::AimSolver& aimIK, engine::LimbSolver& rightHandIK, engine::LimbSolver& leftHandIK,
                       engine::Object& targetAim, PlayerCamera& camera);

    float MaxVerticalAngleOffset() const override { return 0; }
    void Tick() override;
    /// The local height that the aim target would get now.
    float GetCurrentAimTargetPosition() const;

private:
    engine::Ref<PlayerCamera> _camera;
};

} // namespace Code::Logic
