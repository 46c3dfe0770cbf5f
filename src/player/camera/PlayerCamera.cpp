/*
 * Keeps a pitch and a yaw for the look target and switches the follow rig between walking, driving
 * and over-the-shoulder framing. Update turns drags into rotation through Look, and starts a
 * delayed routine when a vehicle is steered without camera input. That routine only sets a flag
 * and a speed; FixedUpdate does the swing behind the vehicle and writes the resulting angles back,
 * so that the next drag continues from there. Changes of shoulder offset run in a routine of their
 * own.
 */
#include "player/camera/PlayerCamera.h"

#include "actors/machinery/MachineryCrane.h"
#include "engine/render/Camera.h"
#include "engine/render/FollowRig.h"
#include "engine/scene/Container.h"
#include "engine/scene/Fields.h"
#include "frame/helpers/LoggerHelper.h"
#include "frame/input/IInputService.h"
#include "player/character/PlayerCharacter.h"
#include "player/weapons/UnitWeaponsService.h"
#include "ui/inventory/IInventory.h"

namespace Code::Logic {

using engine::Clock;
using engine::Euler;
using engine::EulerAngles;
using engine::Vec3;

namespace {
constexpr float RestingPitch = 15;
constexpr float FullTurn = 360;
} // namespace

void PlayerCamera::Construct(Services::IInputService& inputService, UI::IInventory* inventory) {
    _inventory = inventory;
    _inputService = &inputService;
    // Takes over the look target's present rotation, so the first drag doesn't jump. The look
    // target must be set by now.
    ReadLookAngles();
}

void PlayerCamera::SetPlayer(Gunwright::PlayerCharacter& player) {
    _playerCharacter = player;
}

void PlayerCamera::ChangeCameraViewToPlayer(engine::Object& player) {
    constexpr float DefaultCameraDistance = 6;
    constexpr int WalkingFieldOfView = 45;
    _driving = false;
    ResetAligning();
    // ResetAligning stops the routine only once the swing has begun, so a delay still pending from
    // the drive has to be stopped here.
    _autoAlignRoutine.Stop();
    _targetFollowPoint = player;
    SetVirtualCameraDistanceAndYOffset(DefaultCameraDistance, 0);
    ChangeCameraFov(WalkingFieldOfView);
    // Comes after _targetFollowPoint is set, because the reset copies that object's rotation.
    ResetCameraView();
}

void PlayerCamera::ChangeCameraViewToVehicle(engine::Object& followPoint, float cameraDistance) {
    constexpr int DrivingFieldOfView = 60;
    _driving = true;
    _targetFollowPoint = followPoint;
    _virtualCamera->SetCameraDistance(cameraDistance);
    ChangeCameraFov(DrivingFieldOfView);
    ResetCameraView();
}

void PlayerCamera::ChangeCameraFov(int value) {
    _virtualCamera->SetFieldOfView(static_cast<float>(value));
}

void PlayerCamera::ChangeCameraViewToSideMode() {
    constexpr float AimingSensitivity = 0.25f, ShoulderHeight = 0.3f, RightShoulder = 0.75f;
    // Only pitch slows down; yaw keeps its default 0.6.
    _lookSensitivity.y = AimingSensitivity;
    ChangeOffset(ShoulderHeight, RightShoulder);
}

void PlayerCamera::ExitFromSideMode() {
    constexpr float Centre = 0.5f;
    // The weapons service is null until the player is initialized, and that counts as empty hands,
    // so the view goes back to the centre.
    const IUnitWeaponsService* weapons = _playerCharacter ? _playerCharacter->WeaponsService() : nullptr;
    if (weapons && weapons->CurrentWeapon())
        return;
    _lookSensitivity.y = DefaultLookSensitivity;
    ChangeOffset(0, Centre);
}

void PlayerCamera::OnCraneHeightChanged(float yPos) {
    constexpr float DistancePerMetre = 0.842f, BaseDistance = 11.053f;
    constexpr float HeightPerMetre = 0.421f, BaseHeight = -1.4735f;
    // Both values are linear in the height: 3.5 gives a distance of 14 and an offset of 0, while
    // 10 gives about 19.47 and 2.74.
    SetVirtualCameraDistanceAndYOffset(DistancePerMetre * yPos + BaseDistance, HeightPerMetre * yPos + BaseHeight);
}

float PlayerCamera::ConvertAngleToClampedAxisX(float angle) const {
    // With a bottom limit of -30 the threshold is 330: 350 becomes -10, while 70 stays 70.
    return angle > _bottomClamp + FullTurn ? angle - FullTurn : angle;
}

engine::Vec2 PlayerCamera::DegreesPerPixel() const {
    constexpr float LookRate = 15 * Clock::PhysicsStep;
    return _lookSensitivity * LookRate;
}

void PlayerCamera::Describe(engine::Fields& fields) {
    fields.OrOwn("_camera", _camera);
    fields.OrOwn("_virtualCamera", _virtualCamera);
    fields("LookTarget", _lookTarget);
    fields("TopClamp", _topClamp);
    fields("BottomClamp", _bottomClamp);
    fields("CameraAngleOverride", _cameraAngleOverride);
}

void PlayerCamera::Inject(engine::Container& container) {
    container.Call(*this, &PlayerCamera::Construct);
}

void PlayerCamera::OnEnable() {
    // The event belongs to the class and not to one crane, so any crane that raises it moves this
    // view.
    KeepWhileEnabled(
        MachineryCrane::ChangedArrowTopHeight.Subscribe([this](float yPos) { OnCraneHeightChanged(yPos); }));
    if (_inventory) {
        KeepWhileEnabled(_inventory->Opened.Subscribe([this] { ChangeCameraViewToSideMode(); }));
        KeepWhileEnabled(_inventory->Closed.Subscribe([this] { ExitFromSideMode(); }));
    } else {
        Helpers::LoggerHelper::LogError("Player Camera", "Inventory is null");
    }
}

void PlayerCamera::Update() {
    // The look target goes with the player, should the vehicle he sits in be removed.
    if (!_inputService || !_lookTarget)
        return;
    const bool steering = _driving && _inputService->HasVehicleInput();
    // Camera input wins over alignment. Otherwise the delay starts once, as both a running routine
    // and a swing under way block another start.
    if (_inputService->HasCameraInput())
        Look(_inputService->CameraPointerInputDelta());
    else if (steering && !_aligningCamera && _targetFollowPoint && HasMinimumInput() && !_autoAlignRoutine.IsRunning())
        _autoAlignRoutine = StartRoutine(AlignAfterDelay());
    // Letting go of the controls ends a swing, so the view rests while the vehicle isn't driven.
    if (_driving && !steering)
        ResetAligning();
}

void PlayerCamera::FixedUpdate() {
    if (!_driving || !_aligningCamera || !_targetFollowPoint || !_lookTarget)
        return;
    // Only the vehicle's yaw is used, so its pitch and roll on a slope don't tilt the view.
    const engine::Quat behind =
        Euler(RestingPitch + _cameraAngleOverride, EulerAngles(_targetFollowPoint->Rotation()).y, 0);
    const Vec3 angles =
        EulerAngles(engine::Slerp(_lookTarget->Rotation(), behind, Clock::PhysicsStep * _aligningCameraSpeed));
    // Slerp between two level rotations can still bring in some roll, which is dropped here.
    _lookTarget->SetRotation(Euler(angles.x, angles.y, 0));
    ReadLookAngles();
}

void PlayerCamera::Look(engine::Vec2 drag) {
    constexpr float CameraLookThreshold = 0.005f;
    // Done before the threshold test, so even a drag too small to turn the view takes it back from
    // the alignment.
    ResetAligning();
    // Compares the squared length, so the real limit is about 0.07 pixels.
    if (glm::dot(drag, drag) < CameraLookThreshold)
        return;
    const engine::Vec2 turn = drag * DegreesPerPixel();
    // fmod keeps the sign: 350 plus 20 gives 10, and -350 minus 20 gives -10.
    _lookTargetY = std::fmod(_lookTargetY + turn.x, FullTurn);
    // A positive y drag lowers the pitch and so looks up. From 68 a turn of -5 would reach 73 and
    // stops at a top limit of 70.
    _lookTargetX = glm::clamp(_lookTargetX - turn.y, _bottomClamp, _topClamp);
    _lookTarget->SetRotation(Euler(_lookTargetX + _cameraAngleOverride, _lookTargetY, 0));
}

void PlayerCamera::ResetCameraView() {
    _lookTarget->SetRotation(_targetFollowPoint->Rotation());
    const Vec3 local = EulerAngles(_lookTarget->LocalRotation());
    _lookTarget->SetLocalRotation(Euler(RestingPitch, local.y, local.z));
    _lookTarget->SkipInterpolation();
    // Read back in world space, since Look sets a world rotation while the line above changed the
    // local one.
    _lookTargetY = EulerAngles(_lookTarget->Rotation()).y;
    _lookTargetX = RestingPitch;
}

void PlayerCamera::ReadLookAngles() {
    const Vec3 angles = EulerAngles(_lookTarget->Rotation());
    // Signed: a view from below reads as nearly 360, which the next drag would clamp to the top.
    _lookTargetX = engine::DeltaAngle(0, angles.x);
    _lookTargetY = angles.y;
}

void PlayerCamera::SetVirtualCameraDistanceAndYOffset(float distance, float yOffset) {
    _virtualCamera->SetCameraDistance(distance);
    _virtualCamera->SetShoulderOffset({1, yOffset, 0});
}

void PlayerCamera::ChangeOffset(float shoulderHeight, float side) {
    // An earlier move must stop first, or two routines would pull the offset toward different
    // goals.
    _changeCameraOffsetSmooth.Stop();
    _changeCameraOffsetSmooth = StartRoutine(MoveOffset(shoulderHeight, side));
}

engine::Routine PlayerCamera::MoveOffset(float shoulderHeight, float side) {
    constexpr float TargetShoulderChangeSpeed = 4, CameraSideChangeSpeed = 2.5f;
    // Exact comparison relies on MoveTowards landing on its goal. From the centre to the shoulder
    // the height takes 0.3 / 4 = 0.075 s and the side 0.25 / 2.5 = 0.1 s, so the loop runs until
    // the slower one arrives.
    while (_virtualCamera->ShoulderOffset().y != shoulderHeight || _virtualCamera->CameraSide() != side) {
        const float seconds = Time().DeltaTime();
        Vec3 offset = _virtualCamera->ShoulderOffset();
        offset.y = engine::MoveTowards(offset.y, shoulderHeight, TargetShoulderChangeSpeed * seconds);
        _virtualCamera->SetShoulderOffset(offset);
        _virtualCamera->SetCameraSide(
            engine::MoveTowards(_virtualCamera->CameraSide(), side, CameraSideChangeSpeed * seconds));
        co_await engine::NextFrame();
    }
}

bool PlayerCamera::HasMinimumInput() const {
    constexpr float MinInputThreshold = 0.12f;
    // One axis is enough and its sign doesn't matter: -0.2 counts, 0.1 doesn't.
    return std::max({std::abs(_inputService->VehicleVerticalAxis()), std::abs(_inputService->VerticalAxis()),
                     std::abs(_inputService->HorizontalAxis())}) >= MinInputThreshold;
}

// A delay that is still running is left to run.
void PlayerCamera::ResetAligning() {
    // Clears the flag and tests its old value in one step. Stopping the routine also keeps it from
    // raising the speed after the swing was cancelled.
    if (!std::exchange(_aligningCamera, false))
        return;
    _autoAlignRoutine.Stop();
    _aligningCameraSpeed = AligningCameraDefaultSpeed;
}

// The swing starts after one second at the default speed and gets faster three seconds later. The
// flag stays set when the routine ends, so FixedUpdate goes on aligning until ResetAligning clears
// it.
engine::Routine PlayerCamera::AlignAfterDelay() {
    constexpr float DelaySeconds = 1, GentleSeconds = 3, AligningCameraMaxSpeed = 3;
    co_await engine::RealSeconds(DelaySeconds);
    _aligningCamera = true;
    co_await engine::RealSeconds(GentleSeconds);
    _aligningCameraSpeed = AligningCameraMaxSpeed;
}

} // namespace Code::Logic
