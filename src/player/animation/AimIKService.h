#pragma once

#include "engine/core/Ref.h"

namespace engine {
class AimSolver;
class LimbSolver;
class Object;
} // namespace engine

namespace Code::Logic {

/// Bends a body toward its aim target and holds both hands on the weapon.
class IAimIKService {
public:
    virtual ~IAimIKService() = default;

    /// In degrees.
    virtual float MaxVerticalAngleOffset() const = 0;
    virtual void EnableAiming() = 0;
    virtual void DisableAiming() = 0;
    virtual void Tick() {}
    virtual void LateTick() = 0;
    /// Degrees above level. Only a bot is aimed this way.
    virtual void UpdateAimTargetPosition(float) {}
};

/// What the player's and the bots' aiming share. Aiming starts off.
class AimIKService : public IAimIKService {
public:
    AimIKService(engine::AimSolver& aimIK, engine::LimbSolver& rightHandIK, engine::LimbSolver& leftHandIK,
                 engine::Object& targetAim);

    void EnableAiming() override { Switch(true); }
    void DisableAiming() override { Switch(false); }
    void LateTick() final;

protected:
    bool IsAiming() const { return _enabled; }
    engine::AimSolver& AimIK() const { return *_aimIK; }
    void SetTargetHeight(float height);

private:
    void Switch(bool enabled);

    engine::Ref<engine::AimSolver> _aimIK;
    engine::Ref<engine::LimbSolver> _rightHandIK;
    engine::Ref<engine::LimbSolver> _leftHandIK;
    engine::Ref<engine::Object> _targetAim;
    bool _enabled = false;
};

/// Aims a gunman by the angle to his target.
class AimIKBotService final : public AimIKService {
public:
    using AimIKService::AimIKService;

    float MaxVerticalAngleOffset() const override { return MaxAngleOffset; }
    void EnableAiming() override;
    void DisableAiming() override;
    void UpdateAimTargetPosition(float angle) override;

private:
    static constexpr float MaxAngleOffset = 45;
};

} // namespace Code::Logic
