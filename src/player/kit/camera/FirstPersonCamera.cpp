/*
 * Turns the camera object by the look input and casts rays along its view to find what is aimed
 * at. Awake hands the camera to the player and takes the starting angles from the present
 * rotation. Update then adds the input, applies the rotation with the shake on top, and refreshes
 * the crosshair. The shake is held apart from the look angles, so it does not pile up in them.
 */
#include "player/kit/camera/FirstPersonCamera.h"

#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Fields.h"
#include "player/character/PlayerCharacter.h"
#include "player/kit/hud/HudElements.h"
#include "player/kit/input/GWKInputManager.h"
#include "player/kit/pickups/Pickup.h"

namespace Gunwright {

namespace {
constexpr float SightRange = 250;
}

void FirstPersonCamera::ShakeOneShot(float amount) {
    constexpr float StrengthPerAmount = 50;
    // The old shake ends first, so that two routines do not both write the shake angles. A new
    // shake replaces the old one and does not add to it.
    _shaking.Stop();
    _shaking = StartRoutine(Shake(amount * StrengthPerAmount));
}

void FirstPersonCamera::UsePickup() {
    if (Pickup* pickup = PickupInReach())
        pickup->Collect(*_player);
}

engine::Vec3 FirstPersonCamera::AimPoint() const {
    const auto hit = Sight(_hitMask);
    return hit ? hit->point : GetObject().Position() + GetObject().Forward() * SightRange;
}

void FirstPersonCamera::Describe(engine::Fields& fields) {
    fields.Required("m_Player", _player);
    fields.OrOwn("camera", _lens);
    fields("hitMask", _hitMask);
    fields("pickupMask", _pickupMask);
    fields("maxLookAngleY", _maxLookAngleY);
}

void FirstPersonCamera::Awake() {
    _player->SetCamera(this);
    _nativeFieldOfView = _lens->FieldOfView();
    const engine::Vec3 angles = engine::EulerAngles(GetObject().Rotation());
    // Brings the pitch to a signed angle, so 350 becomes -10. Left at 350, it would be clamped to
    // the upper limit by the first Update.
    _angles = {engine::DeltaAngle(0, angles.x), angles.y};
}

void FirstPersonCamera::Start() {
    _player->EnterWalkingCameraLookState();
}

void FirstPersonCamera::Update() {
    const GWKInputManager& input = _player->InputManager();
    if (!_player->IsAlive() || input.GameIsPaused())
        return;
    _angles.x = glm::clamp(_angles.x - input.LookVertical(), -_maxLookAngleY, _maxLookAngleY);
    _angles.y += input.LookHorizontal();
    GetObject().SetRotation(engine::Euler(engine::Vec3(_angles, 0) + _shakeAngles));
    // Comes after the rotation, so that its rays follow this frame's view.
    UpdateCrosshair();
}

std::optional<engine::RaycastHit> FirstPersonCamera::Sight(engine::LayerMask mask) const {
    return GetEngine().Get<engine::Physics>().Raycast({GetObject().Position(), GetObject().Forward()}, SightRange, mask,
                                                      engine::Triggers::Ignore);
}

Pickup* FirstPersonCamera::PickupInReach() const {
    // With both masks in one ray, a wall on the hit mask hides the pickup behind it.
    const auto hit = Sight(_hitMask | _pickupMask);
    Pickup* pickup = hit ? hit->collider->GetObject().GetInParents<Pickup>() : nullptr;
    // UsePickup and the crosshair hint share this test, so the hint shows for a pickup that can be
    // collected.
    return pickup && pickup->Enabled() && pickup->CheckDistance(*_player) ? pickup : nullptr;
}

void FirstPersonCamera::UpdateCrosshair() {
    HudElements* hud = _player->Hud();
    if (!hud)
        return;
    const auto hit = Sight(_hitMask);
    const auto* target = hit ? hit->collider->GetObject().Get<DamageHandler>() : nullptr;
    Crosshair& crosshair = hud->GetCrosshair();
    crosshair.SetColor(target && target->IsAlive() ? Crosshair::EColor::Damager : Crosshair::EColor::Normal);
    const Pickup* pickup = PickupInReach();
    crosshair.ShowHint(pickup ? std::optional(pickup->Hint(*_player)) : std::nullopt);
}

engine::Routine FirstPersonCamera::Shake(float strength) {
    constexpr float Duration = 0.1f, DegreesPerStrength = 0.05f, MostDegrees = 4;
    // An amount of 1 arrives as strength 50 and gives 2.5 degrees; from 1.6 upwards the limit of 4
    // holds.
    const float degrees = std::min(strength * DegreesPerStrength, MostDegrees);
    for (float left = Duration; left > 0; left -= Time().DeltaTime()) {
        _shakeAngles = Random().InsideUnitSphere() * degrees * left / Duration;
        co_await engine::NextFrame();
    }
    // Without this the last offset would stay in the view.
    _shakeAngles = {};
}

} // namespace Gunwright
