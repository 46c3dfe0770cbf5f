#pragma once

#include "engine/core/Math.h"
#include "engine/core/Routine.h"
#include "world/objects/SpawnableContracts.h"

namespace engine {
class Engine;
}

namespace Gunwright {
class PlayerCharacter;
}

namespace Code::Infrastructure {
class ICoroutineRunner;
class IGameFactory;
} // namespace Code::Infrastructure

namespace Code::Logic {

class IBakingNavMeshService;

enum class GravityGunType {
    /// Carries a thing at the distance it was grabbed at.
    Simple,
    /// Pulls it close, and throws it when it is let go.
    Pushing,
};

/// Grabs what is under the crosshair. The thing moves itself, after a target point that this service places.
class IGGunModeService : public engine::Referable {
public:
    virtual GravityGunType CurrentGravityGunType() const = 0;
    /// What was last detected or is being carried, or null.
    virtual IMovableObject* CurrentObject() const = 0;
    virtual void SetPlayer(Gunwright::PlayerCharacter& player) = 0;
    virtual void SetGravityGunType(GravityGunType type) = 0;
    virtual bool MovingObject() const = 0;
    /// The thing under the crosshair if it may be grabbed, which then is the current object. Else null.
    virtual IMovableObject* DetectedMovableObject() = 0;
    virtual void FinishMovingObject() = 0;
    virtual void ResetMovableObject() = 0;
    /// After a successful detection.
    virtual void StartMovingObject() = 0;
    virtual void Tick() = 0;
};

/// Keeps the target point above the ground, and has the paths rebuilt once a moved building has settled.
class GGunModeService final : public IGGunModeService {
public:
    static constexpr float MaxRange = 60;
    static constexpr float PullingDistance = 3;

    GGunModeService(engine::Engine& engine, Infrastructure::IGameFactory& gameFactory,
                    IBakingNavMeshService& bakingNavMeshService, Infrastructure::ICoroutineRunner& coroutineRunner);

    GravityGunType CurrentGravityGunType() const override { return _gravityGunType; }
    IMovableObject* CurrentObject() const override;
    void SetPlayer(Gunwright::PlayerCharacter& player) override;
    void SetGravityGunType(GravityGunType type) override { _gravityGunType = type; }
    bool MovingObject() const override { return _movingObject; }
    IMovableObject* DetectedMovableObject() override;
    void FinishMovingObject() override;
    void ResetMovableObject() override { _currentObject = nullptr; }
    void StartMovingObject() override;
    void Tick() override;

private:
    bool IsPlayerInside(const engine::Object& building) const;
    engine::Vec3 CarryPoint(const engine::Object& carried) const;
    void Release(IMovableObject& movable);
    engine::Routine BakeSurfaceDelayed();

    engine::Engine& _engine;
    Infrastructure::IGameFactory& _gameFactory;
    IBakingNavMeshService& _bakingNavMeshService;
    engine::Ref<Infrastructure::ICoroutineRunner> _coroutineRunner;
    engine::Ref<engine::Object> _player;
    engine::Ref<engine::Object> _gunPoint;
    engine::Ref<IMovableObject> _currentObject;
    engine::Ref<engine::Object> _targetTransform;
    engine::Vec3 _targetHitPosition;
    /// From the camera to the target point.
    float _targetOffset = 0;
    engine::RoutineHandle _bakingSurfaceRoutine;
    GravityGunType _gravityGunType = GravityGunType::Simple;
    bool _movingObject = false;
};

} // namespace Code::Logic
