/*
 * Turns the movement controller's state into animator parameters once a frame. Initialize finds
 * the controller on the root object, and until then LateUpdate does nothing. After that,
 * LateUpdate first blends turn, speed and stride angle towards their new values, then writes them
 * with the movement flags. The weapon calls go straight to the animator and need no controller.
 */
#include "player/kit/body/BodyAnimator.h"

#include "engine/animation/Animator.h"
#include "engine/scene/Fields.h"
#include "player/kit/movement/FirstPersonController.h"
#include "player/kit/utils/GWKMath.h"

namespace Gunwright {

using Code::Logic::WeaponType;
using engine::Lerp;

namespace {

/// Walking backwards, the angle counts from straight back.
float StrideAngle(float radians, bool forward) {
    constexpr float Sideways = engine::Pi / 2;
    // Backwards, an angle past a quarter turn is measured from straight back and negated: in
    // degrees, 170 becomes 170 - 180 = -10, and so 10.
    if (forward)
        return glm::clamp(radians, -Sideways, Sideways);
    return -(std::abs(radians) > Sideways ? radians - std::copysign(engine::Pi, radians) : radians);
}

} // namespace

void BodyAnimator::Initialize() {
    _controller = GetObject().Root().Require<FirstPersonController>();
    // Starting from the present heading keeps the first frame from seeing a turn from 0.
    _bodyYaw = RootHeading();
}

void BodyAnimator::AnimateWeaponIdle(WeaponType weaponType) {
    constexpr int WeaponLayer = 1;
    _animator->SetLayerWeight(WeaponLayer, weaponType == WeaponType::None ? 0 : 1);
}

void BodyAnimator::AnimateShooting(WeaponType) {
    _animator->SetTrigger("Shoot");
}

void BodyAnimator::Describe(engine::Fields& fields) {
    fields.OrOwn("m_Animator", _animator);
}

void BodyAnimator::LateUpdate() {
    constexpr float BlendRate = 10;
    if (!_controller)
        return;
    // At 60 frames a second this is about 0.17, so a frame closes about a sixth of the gap.
    const float share = Time().SmoothDeltaTime() * BlendRate;
    BlendTurn(share);
    BlendSpeedAndAngle(share);

    _animator->SetBool("IsMoving", _controller->IsMoving());
    _animator->SetBool("IsCrouched", _controller->IsCrouched());
    _animator->SetBool("IsClimbing", _controller->IsClimbing());
    _animator->SetBool("IsFalling", _controller->IsFalling());
    _animator->SetFloat("Turn", _turn);
    _animator->SetFloat("Radians", _radians);
    _animator->SetFloat("NormalizedSpeed", _normalizedSpeed);
    _animator->SetFloat("FloorDistance", _controller->FloorDistance());
}

float BodyAnimator::RootHeading() const {
    return engine::EulerAngles(_controller->GetObject().Rotation()).y;
}

void BodyAnimator::BlendTurn(float share) {
    constexpr float LeastTurn = 0.01f, MostTurn = 2;
    // The heading is stored even while he walks. Otherwise the whole turn made on the way would
    // show as one step when he stops.
    const float previousYaw = std::exchange(_bodyYaw, RootHeading());
    const float blended = Lerp(_turn, engine::DeltaAngle(previousYaw, _bodyYaw), share);
    _turn = _controller->IsMoving() ? 0 : glm::clamp(GWKMath::SnapToZero(blended, LeastTurn), -MostTurn, MostTurn);
}

void BodyAnimator::BlendSpeedAndAngle(float share) {
    constexpr float RunningFactor = 2, Negligible = 0.0001f;
    const FirstPersonController& body = *_controller;
    float target = 0;
    if (body.IsGrounded() && !body.IsClimbing()) {
        // Running backwards at a speed share of 1 gives -2. In the air or on a climb the target
        // stays 0.
        target = body.SpeedPercent() * (body.IsRunning() ? RunningFactor : 1) * (body.IsMoveForward() ? 1 : -1);
        _normalizedSpeed = Lerp(_normalizedSpeed, target, share);
    }
    if (target == 0)
        _normalizedSpeed = Lerp(_normalizedSpeed, 0.0f, share);
    _radians = Lerp(_radians, target == 0 ? 0 : StrideAngle(body.DeltaAngle(), body.IsMoveForward()), share);
    // Blending only nears 0, so a negligible rest is cut off.
    _normalizedSpeed = GWKMath::SnapToZero(_normalizedSpeed, Negligible);
    _radians = GWKMath::SnapToZero(_radians, Negligible);
}

} // namespace Gunwright
