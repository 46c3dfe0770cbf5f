/*
 * Builds the pose of a held weapon from separate parts and writes them out together once a frame.
 * Input, wall tests and routines change the stored parts, and LateUpdate has ApplyPose put them on
 * the weapon's object and the model. Update turns input into zooms, FixedUpdate looks for walls,
 * and Lag answers walls and running by turning the weapon aside and unzooming. Zoom and TurnModel
 * run over several frames, and their handles tell whether a zoom or a turn is under way.
 */
#include "player/kit/weapons/FirstPersonWeaponSway.h"

#include "engine/animation/Animator.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Fields.h"
#include "player/character/PlayerCharacter.h"
#include "player/kit/camera/FirstPersonCamera.h"
#include "player/kit/hud/HudElements.h"
#include "player/kit/input/GWKInputManager.h"
#include "player/kit/utils/GWKMath.h"
#include "player/kit/weapons/Firearms.h"
#include "player/kit/weapons/WeaponsManager.h"

namespace Gunwright {

using engine::Vec2;
using engine::Vec3;

namespace {

// Smoothing creeps towards its target, so a distance that rounds to zero at this many digits
// counts as arrived.
bool Match(Vec3 a, Vec3 b, int digits) {
    return GWKMath::Round(glm::distance(a, b), digits) == 0;
}

} // namespace

// The smoothing time comes in frames and is turned into seconds: 3.5 frames of a sixtieth make
// about 0.058 s. The caller must keep `velocity` from one frame to the next.
template <class T>
T FirstPersonWeaponSway::Smooth(T current, T target, T& velocity, float frames) const {
    return engine::SmoothDamp(current, target, velocity, frames * Time().SmoothDeltaTime(), Time().DeltaTime());
}

float FirstPersonWeaponSway::MoveSpeedFactor() const {
    return (_tuning.useSway ? _tuning.fpMoveSpeed : 1) * (_zoomed ? _tuning.ironsightMoveSpeed : 1);
}

void FirstPersonWeaponSway::DropinAnimation() {
    _modelAngles = _tuning.dropoutRotation;
    // Two turns at once would both write _modelAngles.
    _changing.Stop();
    _changing = StartRoutine(TurnModel(_dropinRotation));
}

void FirstPersonWeaponSway::DropoutAnimation() {
    _changing.Stop();
    _changing = StartRoutine(TurnModel(_tuning.dropoutRotation));
}

engine::Routine FirstPersonWeaponSway::Settle() {
    // SetZoom ignores calls during a zoom, so a zoom in that is under way has to end before the
    // way back can start. Hence the request in every frame.
    while (IsZoomedOrZooming() || _isPlaying) {
        SetZoom(false);
        co_await engine::NextFrame();
    }
}

void FirstPersonWeaponSway::UpdateCrosshairView() const {
    if (!_player || !_player->Hud())
        return;
    Crosshair& crosshair = _player->Hud()->GetCrosshair();
    crosshair.SetActive(IsZoomedOrZooming() ? Crosshair::EView::OFF : _tuning.crosshairView);
    crosshair.SetPointSprite(_tuning.crosshairView == Crosshair::EView::Point ? Crosshair::EPointMode::SmallPoint
                                                                              : Crosshair::EPointMode::BigPoint);
}

void FirstPersonWeaponSway::FullReset() {
    // This has to be asked first, as the lines below end the zoom and clear the flag it is judged
    // by.
    if (IsZoomedOrZooming() && _camera)
        _camera->Lens().SetFieldOfView(_camera->NativeFieldOfView());
    StopAllRoutines();
    _zoomed = _isPlaying = _outOfWall = false;
    _position = _nativePosition;
    _modelAngles = _dropinRotation;
    _poseAngles = _drift = {};
    _lag = _lagVelocity = {};
    ApplyPose();
}

void FirstPersonWeaponSway::Describe(engine::Fields& fields) {
    _tuning.Describe(fields);
    fields("pivotPosition", PivotPosition);
}

void FirstPersonWeaponSway::Tuning::Describe(engine::Fields& fields) {
    fields("useSway", useSway);
    fields("swaySmoothing", swaySmoothing);
    fields("borderSize", borderSize);
    fields("fpMoveSpeed", fpMoveSpeed);
    fields("dropoutSmoothing", dropoutSmoothing);
    fields("dropoutRotation", dropoutRotation);
    fields("runOffset", runOffset);
    fields("outWallOffset", outWallOffset);
    fields("useIronsighting", useIronsighting);
    fields("ironsightSmoothing", ironsightSmoothing);
    fields("ironsightDispersion", ironsightDispersion);
    fields("addMove", addMove);
    fields("addLook", addLook);
    fields("addRunAndInAir", addRunAndInAir);
    fields("crouched", crouched);
    fields("zoomFOV", zoomFOV);
    fields("ironsightMoveSpeed", ironsightMoveSpeed);
    fields("zoomPos", zoomPos);
    fields("crosshairView", crosshairView);
    fields("boundsCenter", boundsCenter);
    fields("boundsSize", boundsSize);
}

void FirstPersonWeaponSway::Awake() {
    _player = GetObject().GetInParents<PlayerCharacter>();
    _camera = GetObject().GetInParents<FirstPersonCamera>();
    if (!_player || !_camera) {
        engine::log::Error("{} sways only below the player's kit camera", GetObject().Path());
        SetEnabled(false);
        return;
    }
    const engine::Object& weapon = *GetObject().Parent();
    _animator = GetObject().Get<engine::Animator>();
    _firearm = weapon.Get<Firearms>();
    _nativeDispersion = _firearm ? _firearm->Dispersion : 0;
    _nativePosition = weapon.LocalPosition();
    const Vec3 angles = engine::EulerAngles(GetObject().LocalRotation());
    // Brings each angle to within half a turn of zero, so 350 becomes -10. TurnModel blends plain
    // numbers and would otherwise go the long way round.
    for (int axis = 0; axis < Vec3::length(); ++axis)
        _dropinRotation[axis] = engine::DeltaAngle(0, angles[axis]);
    FullReset();
}

void FirstPersonWeaponSway::OnEnable() {
    // Without this, a turn made while the weapon was off would show up as lag in the first frame.
    _viewAngles = _camera->ViewAngles();
}

void FirstPersonWeaponSway::Update() {
    const WeaponsManager* manager = _player->GetWeaponsManager();
    if (!CanZoom() || !manager || manager->Bespoken() || _outOfWall || _player->FpController().IsRunning())
        return;
    const GWKInputManager& input = _player->InputManager();
    switch (manager->IronsightingMode()) {
    case EIronsightingMode::Press: SetZoom(input.ZoomAction()); break;
    case EIronsightingMode::Click: SetZoom(_zoomed != input.ZoomActionDown()); break;
    // A release during the zoom in comes while _zoomed is still false and is passed over. A quick
    // tap therefore stays zoomed until the next release, while a longer hold ends with its own.
    case EIronsightingMode::Mixed: SetZoom(_zoomed ? !input.ZoomActionUp() : input.ZoomActionDown()); break;
    }
}

void FirstPersonWeaponSway::LateUpdate() {
    // Lag divides by the frame time, so a stopped clock must skip it. Without useSway the
    // reactions to walls and running are left out too.
    if (_tuning.useSway && Time().DeltaTime() > 0) {
        Drift();
        Lag();
    }
    ApplyPose();
    if (CanZoom())
        UpdateDispersion();
    _isPlaying = _animator && _animator->IsPlaying();
}

void FirstPersonWeaponSway::FixedUpdate() {
    // The box hangs on the camera and not on the weapon, so turning the weapon aside does not
    // clear the wall it was turned for.
    const engine::Object& eye = _camera->GetObject();
    const Vec3 center = _tuning.boundsCenter + (IronsightZooming() ? _tuning.zoomPos : Vec3());
    _outOfWall = !GetEngine()
                      .Get<engine::Physics>()
                      .OverlapBox(eye.TransformPoint(center), _tuning.boundsSize / 2.0f, eye.Rotation(),
                                  _camera->HitMask(), engine::Triggers::Ignore)
                      .empty();
}

void FirstPersonWeaponSway::SetZoom(bool zoomed) {
    // _zoomed keeps the old state until the routine ends, so a running zoom must be checked as
    // well, or each frame would start another.
    if (zoomed == _zoomed || IronsightZooming())
        return;
    _zooming = StartRoutine(Zoom(zoomed));
    UpdateCrosshairView();
}

engine::Routine FirstPersonWeaponSway::Zoom(bool zoomed) {
    constexpr int IronsightingDigits = 4;
    const Vec3 position = zoomed ? _tuning.zoomPos : _nativePosition;
    const float fieldOfView = _camera->NativeFieldOfView() - (zoomed ? _tuning.zoomFOV : 0);
    engine::Camera& lens = _camera->Lens();
    Vec3 velocity;
    float lensVelocity = 0;
    // The position alone decides when this ends; the lens is then set to its exact value.
    do {
        _position = Smooth(_position, position, velocity, _tuning.ironsightSmoothing);
        lens.SetFieldOfView(Smooth(lens.FieldOfView(), fieldOfView, lensVelocity, _tuning.ironsightSmoothing));
        co_await engine::NextFrame();
    } while (!Match(_position, position, IronsightingDigits));
    _position = position;
    lens.SetFieldOfView(fieldOfView);
    _zoomed = zoomed;
    // Cleared by hand because the routine itself is still running here, and UpdateCrosshairView
    // would take that for a zoom and keep the crosshair hidden.
    _zooming = {};
    UpdateCrosshairView();
}

engine::Routine FirstPersonWeaponSway::TurnModel(Vec3 target) {
    constexpr int Digits = 2;
    Vec3 velocity;
    while (!Match(_modelAngles, target, Digits)) {
        _modelAngles = Smooth(_modelAngles, target, velocity, _tuning.dropoutSmoothing);
        co_await engine::NextFrame();
    }
    _modelAngles = target;
}

void FirstPersonWeaponSway::Trigger(std::string_view name) {
    if (!_animator || !IsActiveAndEnabled())
        return;
    _animator->SetTrigger(name);
    // Set at once, so that Settle waits even before LateUpdate has asked the animator.
    _isPlaying = true;
}

void FirstPersonWeaponSway::Drift() {
    constexpr float Zoomed = 1600, Moving = 800, Standing = 400, ChangePerSecond = 1000;
    constexpr double SidewaysRate = 1.25, UpwardRate = 1.5;
    // A larger divider gives a smaller drift: 1/400 = 0.0025 standing, but 1/1600 = 0.000625
    // zoomed. Going from one to the other takes 1200 / 1000 = 1.2 seconds.
    const float divider = _zoomed ? Zoomed : _player->FpController().IsMoving() ? Moving : Standing;
    _divider = engine::MoveTowards(_divider, divider, ChangePerSecond * Time().SmoothDeltaTime());
    if (!IronsightZooming())
        _drift = Vec3(std::sin(SidewaysRate * Time().Now()), std::cos(UpwardRate * Time().Now()), 0) / _divider;
}

void FirstPersonWeaponSway::Lag() {
    constexpr float BlendRate = 25, BorderBlendShare = 0.8f, ZoomedBorderDivider = 2.75f;
    const float blend = BlendRate * Time().DeltaTime();
    const float border = _tuning.borderSize / (_zoomed ? ZoomedBorderDivider : 1);
    const Vec2 turn = _camera->ViewAngles() - std::exchange(_viewAngles, _camera->ViewAngles());
    // A turn beyond the border pulls the lag towards the border's length, against the turn: 25
    // degrees by default, about 9.1 when zoomed. Smaller turns are scaled to one physics step, so
    // the lag follows the speed of the turn and not the frame rate.
    if (glm::length(turn) > border)
        _lag = engine::Lerp(_lag, -glm::normalize(turn) * border, BorderBlendShare * blend);
    else
        _lag =
            Smooth(_lag, -turn * engine::Clock::PhysicsStep / Time().DeltaTime(), _lagVelocity, _tuning.swaySmoothing);

    const bool running = _player->FpController().IsRunning();
    if (_outOfWall || running)
        SetZoom(false);
    _poseAngles = engine::Lerp(_poseAngles,
                               _outOfWall ? _tuning.outWallOffset
                               : running  ? _tuning.runOffset
                                          : Vec3(),
                               blend);
}

void FirstPersonWeaponSway::UpdateDispersion() {
    constexpr float SmoothingFrames = 5;
    const FirstPersonController& legs = _player->FpController();
    const GWKInputManager& input = _player->InputManager();
    float factor = 1;
    if (legs.IsMoving())
        factor += _tuning.addMove;
    if (input.LookHorizontal() != 0 || input.LookVertical() != 0)
        factor += _tuning.addLook;
    if (legs.IsRunning() || !legs.IsGrounded())
        factor += _tuning.addRunAndInAir;
    // Crouching scales the whole sum: moving and looking while crouched gives (1 + 0.85 + 0.4) *
    // 0.55 = 1.2375.
    if (legs.IsCrouched())
        factor *= _tuning.crouched;
    _dispersionMultiplier = Smooth(_dispersionMultiplier, factor, _dispersionVelocity, SmoothingFrames);
    // Starts from the native value, as multiplying the current one would compound from frame to
    // frame.
    _firearm->Dispersion = _dispersionMultiplier * _nativeDispersion * (_zoomed ? _tuning.ironsightDispersion : 1);
    if (HudElements* hud = _player->Hud())
        hud->GetCrosshair().UpdatePosition(_firearm->Dispersion);
}

void FirstPersonWeaponSway::ApplyPose() {
    if (!_camera)
        return;
    engine::Object& weapon = *GetObject().Parent();
    // The weapon is shifted by the pivot and the model back by it. At rest the two cancel out, and
    // the lag and pose angles turn the model about the pivot instead of its own origin.
    weapon.SetLocalPosition(_position + _drift + PivotPosition);
    weapon.SetLocalRotation(engine::Euler(_poseAngles + Vec3(_lag, 0)));
    GetObject().SetLocalPosition(-PivotPosition);
    GetObject().SetLocalRotation(engine::Euler(_modelAngles));
}

} // namespace Gunwright
