#pragma once

#include "engine/physics/Listeners.h"
#include "engine/physics/Physics.h"

namespace engine {
class CharacterController;
}

namespace Gunwright {

class CameraHeadBob;
class FootstepSFXManager;
class GWKInputManager;
class Ladder;

/// What the sway of a weapon held in front of the camera does to walking.
class IWeaponSway {
public:
    virtual ~IWeaponSway() = default;

    virtual bool IsZoomedOrZooming() const = 0;
    virtual float MoveSpeedFactor() const = 0;
    virtual void Hide() = 0;
};

/// Walks, jumps, climbs and crouches the player's capsule. It does nothing by itself: his walking states step it.
class FirstPersonController final : public engine::Component,
                                    public engine::TriggerListener,
                                    public engine::CharacterContactListener {
public:
    // In each physics step: one of the first two, then `UpdateStates`, then one of the rotations.
    void UpdateMovingForwardFreeLookState() { _moveForward = true; }
    void UpdateMovingForwardCameraLookState();
    void UpdateStates();
    void UpdateRotationFreeCameraState();
    void UpdateRotationCameraLookState();
    // In each late frame.
    void UpdateMoveAngleFreeLookState() { UpdateMoveAngle(0); }
    void UpdateMoveAngleCameraLookState() { UpdateMoveAngle(std::atan2(_deltaPosition.x, _deltaPosition.y)); }

    /// Asks for a jump in the next step; crouched, he stands up instead.
    void Jump();
    /// Sits down, or stands up where there is room.
    void Crouch();
    void FromLadderExit();
    void DisableCharacterController();
    void EnableCharacterController();
    /// For a death by the kit's own health.
    void PlayerDie();
    void SetCurrentFPWeapSway(IWeaponSway* sway) { _sway = sway; }

    bool IsGrounded() const { return _isGrounded; }
    bool IsClimbing() const { return _isClimbing; }
    bool IsMoving() const { return _isMoving; }
    bool IsMoveForward() const { return _moveForward; }
    bool IsRunning() const { return _isRunning; }
    bool IsCrouched() const { return _isCrouched; }
    bool IsJumping() const { return _isJumping; }
    bool IsFalling() const { return _isFalling; }
    /// Level, unless he climbs.
    engine::Vec3 Velocity() const { return _velocity; }
    float VelocitySize() const { return glm::length(_velocity); }
    /// The velocity to his right and to his front.
    engine::Vec2 DeltaPosition() const { return _deltaPosition; }
    /// Radians from his front to where he is going.
    float DeltaAngle() const { return _deltaAngle; }
    /// The share of the speed that he could have now.
    float SpeedPercent() const { return _speedPercent; }
    const engine::RaycastHit& FloorHit() const { return _floorHit; }
    float FloorDistance() const { return _floorDistance; }

    void Describe(engine::Fields& fields) override;

private:
    /// What a template may override. Speeds other than walking and running are factors.
    struct Tuning {
        bool canWalk = true, canRun = true, canCrouch = true, canJump = true, canClimb = true;
        float walkSpeed = 4.25f;
        float runSpeed = 8.75f;
        float backwardsSpeed = 0.6f;
        float sidewaysSpeed = 0.7f;
        float inAirSpeed = 0.35f;
        float crouchSpeed = 0.45f;
        float climbingSpeed = 0.8f;
        float crouchHeight = 1.25f;
        /// The upward speed at take-off.
        float jumpForce = 5;
        float gravityMultiplier = 2;
        /// In head-bob cycles.
        float stepInterval = 0.5f;

        void Describe(engine::Fields& fields);
    };

    void Awake() override;
    void OnTriggerEnter(engine::Collider& other) override { OnLadderEnter(other); }
    void OnTriggerExit(engine::Collider&) override { FromLadderExit(); }
    void OnCharacterContact(const engine::CharacterContact& contact) override { PushObject(contact); }

    void OnLadderEnter(engine::Collider& other);
    void PushObject(const engine::CharacterContact& contact);
    void Movement();
    float GetMaxSpeed() const;
    engine::Vec3 ClimbingMove(engine::Vec2 axes, engine::Quat heading, engine::Vec3 walk) const;
    void StandOnGround(engine::Vec3 walkVelocity);
    void Fall();
    void PlayFootStepAudio();
    void UpdateMoveAngle(float deltaAngle);
    void TurnBodyToward(engine::Vec3 direction);
    engine::Routine ResizeCapsule(float height, engine::Vec3 center);

    engine::Physics& GetPhysics() const;
    /// Everything that a default ray sees, but for himself.
    engine::LayerMask Surroundings() const;

    Tuning _tuning;
    engine::Ref<engine::Object> _cameraTransform;
    engine::Ref<engine::Object> _playerCameraRoot;
    engine::Ref<engine::CharacterController> _capsule;
    engine::Ref<GWKInputManager> _input;
    engine::Ref<FootstepSFXManager> _footsteps;
    engine::Ref<CameraHeadBob> _headBob;
    engine::Ref<Ladder> _currentLadder;
    engine::Ref<IWeaponSway> _sway;

    /// Metres a second.
    engine::Vec3 _moveDirection;
    engine::Vec3 _velocity;
    engine::Vec2 _deltaPosition;
    float _deltaAngle = 0;
    float _speedPercent = 0;
    engine::RaycastHit _floorHit;
    float _floorDistance = 0;
    float _nextStep = 0;
    float _nativeCapsuleHeight = 0;
    engine::Vec3 _nativeCapsuleCenter;
    engine::RoutineHandle _crouching;

    bool _isGrounded = false;
    bool _prevGrounded = false;
    bool _isClimbing = false;
    bool _isMoving = false;
    bool _moveForward = true;
    bool _isRunning = false;
    bool _isCrouched = false;
    bool _isJumping = false;
    bool _isFalling = false;
    bool _jumpRequested = false;
};

} // namespace Gunwright
