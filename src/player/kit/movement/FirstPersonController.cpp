/*
 * Drives a first-person body through a character controller. Each UpdateStates call reads the
 * ground, lets Movement choose between climbing, standing and falling, moves the capsule by one
 * physics step and then plays the sounds due. _moveDirection is the velocity carried from call to
 * call. Jump only leaves a request for the next step on the ground, while Crouch starts a routine
 * that resizes the capsule over several frames. The angle given to UpdateMoveAngle shapes the
 * speed limit of the following Movement.
 */
#include "player/kit/movement/FirstPersonController.h"

#include "engine/physics/CharacterController.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/Fields.h"
#include "player/kit/body/FootstepSFXManager.h"
#include "player/kit/input/GWKInputManager.h"
#include "player/kit/movement/CameraHeadBob.h"
#include "player/kit/movement/Ladder.h"
#include "player/kit/utils/GWKMath.h"

namespace Gunwright {

using engine::Horizontal;
using engine::Normalized;
using engine::RaycastHit;
using engine::Vec2;
using engine::Vec3;
using engine::WithY;
namespace axis = engine::axis;

namespace {
constexpr float Step = engine::Clock::PhysicsStep;
constexpr float Negligible = 0.0001f;
} // namespace

void FirstPersonController::UpdateMovingForwardCameraLookState() {
    // No input counts as forward, and so does any input while the time scale is 0.
    _moveForward = _input->MoveVertical() * Time().TimeScale() >= 0;
}

void FirstPersonController::UpdateStates() {
    _isGrounded = _capsule->IsGrounded();
    _isFalling = !_isGrounded && !_isClimbing;
    // Off a ledge the fall starts from rest, not at the speed that held him to the ground.
    if (_isFalling && _prevGrounded && !_isJumping)
        _moveDirection.y = 0;
    Movement();
    PlayFootStepAudio();
    // Must come last: both the ledge check above and the landing check in PlayFootStepAudio
    // compare with the previous step.
    _prevGrounded = _isGrounded;
}

void FirstPersonController::UpdateRotationFreeCameraState() {
    constexpr float LeastSquaredLength = 1e-10f;
    // The camera's forward is flattened and normalized, so looking up or down does not weaken it
    // against the sideways part.
    const Vec3 direction = _input->MoveVertical() * Normalized(Horizontal(_cameraTransform->Forward())) +
                           _input->MoveHorizontal() * _cameraTransform->Right();
    // Without input there is no direction to face, so the body keeps its rotation.
    if (engine::SquaredLength(direction) >= LeastSquaredLength)
        TurnBodyToward(direction);
}

void FirstPersonController::UpdateRotationCameraLookState() {
    TurnBodyToward(_cameraTransform->Forward());
}

void FirstPersonController::Jump() {
    if (_isClimbing || _crouching.IsRunning() || !_isGrounded)
        return;
    // For a crouched player the jump command stands him up instead; it takes a second one to jump.
    if (_isCrouched)
        Crouch();
    else if (_tuning.canJump && _tuning.canWalk && !_isJumping)
        _jumpRequested = true;
}

void FirstPersonController::Crouch() {
    constexpr float ProbeHeight = 0.75f, HeadroomShare = 0.25f;
    // A running resize blocks the next, so two routines never pull the capsule toward different
    // sizes.
    if (!_tuning.canCrouch || _isClimbing || _crouching.IsRunning() || !_isGrounded)
        return;
    const engine::Ray upward{GetObject().Position() + axis::Up * ProbeHeight, axis::Up};
    // Standing up needs headroom: for a standing height of 1.8 the sphere is swept 0.45 upward,
    // and a hit leaves him crouched.
    if (_isCrouched && GetPhysics().SphereCast(upward, _capsule->Radius(), _nativeCapsuleHeight * HeadroomShare,
                                               Surroundings(), engine::Triggers::Ignore))
        return;
    _isCrouched = !_isCrouched;
    _crouching = StartRoutine(
        _isCrouched ? ResizeCapsule(_tuning.crouchHeight, WithY(_nativeCapsuleCenter, _tuning.crouchHeight / 2))
                    : ResizeCapsule(_nativeCapsuleHeight, _nativeCapsuleCenter));
}

// Movement calls this in every step without a ladder, so it must stay harmless when repeated.
void FirstPersonController::FromLadderExit() {
    _isClimbing = false;
    _currentLadder = nullptr;
}

void FirstPersonController::DisableCharacterController() {
    _capsule->SetEnabled(false);
}

void FirstPersonController::EnableCharacterController() {
    _capsule->SetEnabled(true);
}

void FirstPersonController::PlayerDie() {
    constexpr float DeadSize = 0.1f;
    if (_sway)
        _sway->Hide();
    SetEnabled(false);
    _capsule->SetHeight(DeadSize);
    _capsule->SetRadius(DeadSize);
}

void FirstPersonController::Describe(engine::Fields& fields) {
    _tuning.Describe(fields);
    fields("cameraTransform", _cameraTransform);
    fields.Required("playerCameraRoot", _playerCameraRoot);
    fields.OrOwn("capsule", _capsule);
    fields.OrOwn("input", _input);
    fields.OrOwn("footsteps", _footsteps);
    fields.OrOwn("headBob", _headBob);
}

void FirstPersonController::Tuning::Describe(engine::Fields& fields) {
    fields("canWalk", canWalk);
    fields("canRun", canRun);
    fields("canCrouch", canCrouch);
    fields("canJump", canJump);
    fields("canClimb", canClimb);
    fields("walkSpeed", walkSpeed);
    fields("runSpeed", runSpeed);
    fields("backwardsSpeed", backwardsSpeed);
    fields("sidewaysSpeed", sidewaysSpeed);
    fields("inAirSpeed", inAirSpeed);
    fields("crouchSpeed", crouchSpeed);
    fields("climbingSpeed", climbingSpeed);
    fields("crouchHeight", crouchHeight);
    fields("jumpForce", jumpForce);
    fields("gravityMultiplier", gravityMultiplier);
    fields("stepInterval", stepInterval);
}

void FirstPersonController::Awake() {
    constexpr float StandingCenterHeight = 0.87f;
    // Records the standing size that Crouch later returns to.
    _nativeCapsuleHeight = _capsule->Height();
    _nativeCapsuleCenter = WithY(_capsule->Center(), StandingCenterHeight);
    _capsule->SetCenter(_nativeCapsuleCenter);
}

void FirstPersonController::OnLadderEnter(engine::Collider& other) {
    Ladder* ladder = other.GetObject().Get<Ladder>();
    if (!_tuning.canClimb || !ladder)
        return;
    // Has to precede _isClimbing, because Crouch refuses while climbing.
    if (_isCrouched)
        Crouch();
    _currentLadder = ladder;
    ladder->AssignAudioSource(GetObject().Get<engine::AudioSource>());
    _isClimbing = true;
    _isFalling = false;
    // Drops the speed of a fall or run, so that none of it carries over onto the ladder.
    _moveDirection = {};
}

void FirstPersonController::PushObject(const engine::CharacterContact& contact) {
    constexpr float PushFactor = 1.25f;
    engine::RigidBody* body = contact.collider.AttachedBody();
    // Contact from below alone is the floor he stands on, which he must not push.
    if (_capsule->Flags().OnlyBelow() || !body || body->IsKinematic())
        return;
    // What he runs into head-on stops him, so the speed he tries for counts as well as the speed he makes.
    const float speed = std::max(glm::length(_capsule->Velocity()), glm::length(Horizontal(_moveDirection)));
    // VelocityChange disregards mass, so the division is done here: speed 4 against mass 10 gives
    // 4 * 1.25 / 10 = 0.5.
    const float speedChange = speed * PushFactor / body->Mass();
    body->AddForceAtPosition(contact.moveDirection * speedChange, contact.point, engine::ForceMode::VelocityChange);
}

void FirstPersonController::Movement() {
    constexpr float MoveThreshold = 0.15f, LeastMovingSpeed = 0.01f;
    const Vec2 axes = Vec2(GWKMath::SnapToZero(_input->MoveHorizontal(), MoveThreshold),
                           GWKMath::SnapToZero(_input->MoveVertical(), MoveThreshold)) *
                      Time().TimeScale();
    // Settled before GetMaxSpeed, which reads it.
    _isRunning =
        _tuning.canRun && _moveForward && !_isCrouched && _input->RunAction() && !(_sway && _sway->IsZoomedOrZooming());
    const float maxSpeed = GetMaxSpeed();
    // Only the camera's yaw is kept, so walking speed does not depend on how far he looks up or
    // down.
    const engine::Quat heading = engine::Euler(0, engine::EulerAngles(_cameraTransform->Rotation()).y, 0);
    // A full diagonal (1, 1) of length 1.41 is cut to 1, while a half-pushed stick still gives
    // half speed.
    const Vec3 walk = Normalized(heading * Vec3(axes.x, 0, axes.y)) * std::min(glm::length(axes), 1.0f);

    // A ladder that is destroyed sends no exit.
    if (!_currentLadder)
        FromLadderExit();
    if (_isClimbing)
        _moveDirection = ClimbingMove(axes, heading, walk) * maxSpeed;
    else if (_isGrounded)
        StandOnGround(walk * maxSpeed);
    else
        Fall();
    // With canWalk off the capsule is not moved at all, so gravity does not act on it either.
    if (_tuning.canWalk)
        _capsule->Move(_moveDirection * Step);

    // Taken after the move, so it is the speed really made, walls included. Off a ladder the
    // vertical part is left out, lest falling count as walking.
    _velocity = _isClimbing ? _capsule->Velocity() : Horizontal(_capsule->Velocity());
    _speedPercent = maxSpeed > 0 ? VelocitySize() / maxSpeed : 0;
    _isMoving = VelocitySize() > LeastMovingSpeed && (_isClimbing || _isGrounded);
}

// The factors multiply: climbing, crouching and falling exclude one another here in that order,
// then direction and sway scale the result further.
float FirstPersonController::GetMaxSpeed() const {
    float speed = _isRunning ? _tuning.runSpeed : _tuning.walkSpeed;
    if (_isClimbing)
        speed *= _tuning.climbingSpeed;
    else if (_isCrouched)
        speed *= _tuning.crouchSpeed;
    else if (_isFalling && !_isJumping)
        speed *= _tuning.inAirSpeed;
    // In floats the cosine of a quarter turn is about -0.00000004; unsnapped, a pure sidestep
    // would count as walking backwards.
    if (const float ahead = GWKMath::SnapToZero(std::cos(_deltaAngle), Negligible); ahead < 0)
        speed *= GWKMath::Persent01(_tuning.backwardsSpeed, ahead);
    speed *= GWKMath::Persent01(_tuning.sidewaysSpeed, GWKMath::SnapToZero(std::sin(_deltaAngle), Negligible));
    return _sway ? speed * _sway->MoveSpeedFactor() : speed;
}

// Pushing the stick climbs, or descends when the camera looks well down.
Vec3 FirstPersonController::ClimbingMove(Vec2 axes, engine::Quat heading, Vec3 walk) const {
    // The height of a unit vector, so the switch comes at about 24 degrees below the horizon.
    constexpr float LookingDown = -0.4f;
    const bool lookingUp = _cameraTransform->Forward().y > LookingDown;
    const bool backingAway = lookingUp && _isGrounded && axes.y < 0;
    if (!_moveForward || backingAway)
        return walk;
    // Going up he presses on toward the ladder, so as to step off at its top. Going down he walks on at its foot.
    const float onward = lookingUp != _isGrounded ? 1 : 0;
    // With the stick fully forward in the air, looking up gives one part onward and one part up;
    // looking down gives one part down alone.
    return heading * Vec3(axes.x, 0, onward) + _currentLadder->GetObject().Up() * (lookingUp ? axes.y : -axes.y);
}

void FirstPersonController::StandOnGround(Vec3 walkVelocity) {
    constexpr float StickToGroundSpeed = 10;
    const engine::Ray down{GetObject().TransformPoint(_capsule->Center()), axis::Down};
    _floorHit = GetPhysics()
                    .SphereCast(down, _capsule->Radius(), _capsule->Height() / 2, Surroundings())
                    .value_or(RaycastHit());
    _floorDistance = 0;
    // The steady downward speed presses him to the floor, so that slopes and small drops do not
    // break the contact.
    _moveDirection = WithY(walkVelocity, -StickToGroundSpeed);
    // Reading the request clears it, so one command gives one jump.
    if (!std::exchange(_jumpRequested, false))
        return;
    _footsteps->PlayJumpingSound(_floorHit);
    // Tells the next UpdateStates that this is no ledge; otherwise it would zero the upward speed
    // just set.
    _isJumping = true;
    _moveDirection.y = _tuning.jumpForce;
}

void FirstPersonController::Fall() {
    // Gravity adds up over the steps, while the horizontal speed stays as it was at take-off:
    // input does not steer in the air.
    _moveDirection += GetPhysics().Gravity() * _tuning.gravityMultiplier * Step;
    const auto hit = GetPhysics().Raycast({GetObject().Position(), axis::Down}, engine::Infinity, Surroundings());
    _floorHit = hit.value_or(RaycastHit());
    // With nothing below, the last distance is kept although the hit is cleared.
    if (hit)
        _floorDistance = GWKMath::SnapToZero(hit->distance, Negligible);
}

void FirstPersonController::PlayFootStepAudio() {
    const bool landed = _isGrounded && !_prevGrounded;
    // A landing sounds at once; other steps wait for the stride count.
    if (!landed && _headBob->HeadBobCycle() <= _nextStep)
        return;
    // With a stepInterval of 0.5, a step at cycle 3.2 puts the next past 3.7. In free fall the
    // mark moves on too, without a sound.
    _nextStep = _headBob->HeadBobCycle() + _tuning.stepInterval;
    if (landed) {
        _footsteps->PlayLandingSound(_floorHit);
        _isJumping = false;
        _moveDirection.y = 0;
    } else if (_isGrounded) {
        _footsteps->PlayFootStepSound(_floorHit);
    } else if (_isClimbing) {
        // Movement ran just before and ended any climb without a ladder, so the pointer is set
        // here.
        _currentLadder->PlayLadderFootstepSound();
    }
}

void FirstPersonController::UpdateMoveAngle(float deltaAngle) {
    // In radians, as GetMaxSpeed passes it to cos and sin: 0 is straight ahead, pi is backwards.
    _deltaAngle = deltaAngle;
    _deltaPosition = {glm::dot(_velocity, GetObject().Right()), glm::dot(_velocity, GetObject().Forward())};
}

void FirstPersonController::TurnBodyToward(Vec3 direction) {
    constexpr float TurnRate = 20;
    const engine::Quat view = _playerCameraRoot->Rotation();
    const engine::Quat facing = engine::LookRotation(Horizontal(direction));
    // Turns by a share of the remaining angle, so it eases out: a physics step of 0.02 would give
    // 40 percent per call.
    GetObject().SetRotation(engine::Slerp(GetObject().Rotation(), facing, Step * TurnRate));
    // Puts the view back, so that turning the body does not swing the camera root along.
    _playerCameraRoot->SetRotation(view);
}

engine::Routine FirstPersonController::ResizeCapsule(float height, Vec3 center) {
    constexpr float SmoothTime = 5 * Step;
    constexpr int Digits = 3;
    float heightVelocity = 0;
    Vec3 centerVelocity;
    // Only the centre decides when to stop, at equality to three digits; the height is eased
    // alongside.
    while (GWKMath::Round(glm::length(_capsule->Center()), Digits) != GWKMath::Round(glm::length(center), Digits)) {
        const float seconds = Time().DeltaTime();
        _capsule->SetHeight(engine::SmoothDamp(_capsule->Height(), height, heightVelocity, SmoothTime, seconds));
        _capsule->SetCenter(engine::SmoothDamp(_capsule->Center(), center, centerVelocity, SmoothTime, seconds));
        co_await engine::NextFrame();
    }
    // Removes what the easing left over, and sets the height outright if the centre matched from
    // the start.
    _capsule->SetHeight(height);
    _capsule->SetCenter(center);
}

engine::Physics& FirstPersonController::GetPhysics() const {
    return GetEngine().Get<engine::Physics>();
}

engine::LayerMask FirstPersonController::Surroundings() const {
    // Equals the default mask without the body's own layer: 111 with own layer 010 leaves 101. The
    // casts start within his own capsule and could otherwise hit him.
    return ~(~GetPhysics().DefaultMask() | engine::LayerMask::Of(GetObject().Layer()));
}

} // namespace Gunwright
