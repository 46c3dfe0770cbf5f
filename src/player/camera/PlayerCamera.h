#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Camera;
class FollowRig;
} // namespace engine

namespace Gunwright {
class PlayerCharacter;
}

namespace Code::Services {
class IInputService;
}

namespace Code::UI {
class IInventory;
}

namespace Code::Logic {

/// The views that the game is seen in.
class IPlayerCamera {
public:
    virtual ~IPlayerCamera() = default;

    virtual void ChangeCameraViewToPlayer(engine::Object& player) = 0;
    virtual void ChangeCameraViewToVehicle(engine::Object& followPoint, float cameraDistance) = 0;
    virtual void ChangeCameraFov(int value) = 0;
    /// Over the right shoulder, with a slower pitch.
    virtual void ChangeCameraViewToSideMode() = 0;
    /// Does nothing while the player has a weapon in hand.
    virtual void ExitFromSideMode() = 0;
};

/// Turns the look target by the player's drag, and swings it back behind a vehicle that he drives without looking
/// round.
class PlayerCamera final : public engine::Component, public IPlayerCamera {
public:
    void Construct(Services::IInputService& inputService, UI::IInventory* inventory);
    void SetPlayer(Gunwright::PlayerCharacter& player);

    void ChangeCameraViewToPlayer(engine::Object& player) override;
    void ChangeCameraViewToVehicle(engine::Object& followPoint, float cameraDistance) override;
    void ChangeCameraFov(int value) override;
    void ChangeCameraViewToSideMode() override;
    void ExitFromSideMode() override;
    /// Pulls the view back and up as the top of a crane's arm rises.
    void OnCraneHeightChanged(float yPos);

    engine::Camera& GetCamera() const { return *_camera; }
    /// Its rotation is the direction of the view.
    engine::Object& LookTarget() const { return *_lookTarget; }
    /// The pitch and its limits, in degrees; positive looks down.
    float CurrentXLookAngle() const { return _lookTargetX; }
    float TopClamp() const { return _topClamp; }
    float BottomClamp() const { return _bottomClamp; }
    /// Turns a pitch in [0, 360) that lies between the bottom limit and level into a negative one.
    float ConvertAngleToClampedAxisX(float angle) const;
    /// Degrees of yaw and of pitch for each pixel dragged.
    engine::Vec2 DegreesPerPixel() const;

    void Describe(engine::Fields& fields) override;
    void Inject(engine::Container& container) override;

private:
    static constexpr float DefaultLookSensitivity = 0.6f;
    static constexpr float AligningCameraDefaultSpeed = 1.5f;

    void OnEnable() override;
    void Update() override;
    void FixedUpdate() override;

    void Look(engine::Vec2 drag);
    void ResetCameraView();
    void ReadLookAngles();
    void SetVirtualCameraDistanceAndYOffset(float distance, float yOffset);
    void ChangeOffset(float shoulderHeight, float side);
    engine::Routine MoveOffset(float shoulderHeight, float side);

    bool HasMinimumInput() const;
    void ResetAligning();
    engine::Routine AlignAfterDelay();

    engine::Ref<engine::Camera> _camera;
    engine::Ref<engine::FollowRig> _virtualCamera;
    engine::Ref<engine::Object> _lookTarget;
    float _topClamp = 70;
    float _bottomClamp = -30;
    float _cameraAngleOverride = 0;

    Services::IInputService* _inputService = nullptr;
    engine::Ref<UI::IInventory> _inventory;
    engine::Ref<Gunwright::PlayerCharacter> _playerCharacter;
    engine::Ref<engine::Object> _targetFollowPoint;
    engine::Vec2 _lookSensitivity{DefaultLookSensitivity};
    float _lookTargetX = 0;
    float _lookTargetY = 0;
    bool _driving = false;
    bool _aligningCamera = false;
    float _aligningCameraSpeed = AligningCameraDefaultSpeed;
    engine::RoutineHandle _autoAlignRoutine;
    engine::RoutineHandle _changeCameraOffsetSmooth;
};

} // namespace Code::Logic
