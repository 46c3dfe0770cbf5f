#pragma once

#include "engine/physics/Physics.h"

namespace engine {
class Camera;
}

namespace Gunwright {

class Pickup;
class PlayerCharacter;

/// The kit's own eye, below the player's camera root. It follows the look axes, knows what is aimed at, and shakes.
class FirstPersonCamera final : public engine::Component {
public:
    void ShakeOneShot(float amount);
    /// Collects the pickup under the crosshair, if one is within reach.
    void UsePickup();

    /// What the middle of the view rests on, or else a point far ahead.
    engine::Vec3 AimPoint() const;
    engine::LayerMask HitMask() const { return _hitMask; }
    /// Pitch and yaw, without the shaking.
    engine::Vec2 ViewAngles() const { return _angles; }
    engine::Camera& Lens() const { return *_lens; }
    float NativeFieldOfView() const { return _nativeFieldOfView; }

    void Describe(engine::Fields& fields) override;

private:
    void Awake() override;
    void Start() override;
    void Update() override;

    std::optional<engine::RaycastHit> Sight(engine::LayerMask mask) const;
    Pickup* PickupInReach() const;
    void UpdateCrosshair();
    engine::Routine Shake(float strength);

    engine::Ref<PlayerCharacter> _player;
    engine::Ref<engine::Camera> _lens;
    engine::LayerMask _hitMask = engine::LayerMask::Of(0);
    engine::LayerMask _pickupMask;
    float _maxLookAngleY = 65;
    float _nativeFieldOfView = 0;
    engine::Vec2 _angles;
    engine::Vec3 _shakeAngles;
    engine::RoutineHandle _shaking;
};

} // namespace Gunwright
