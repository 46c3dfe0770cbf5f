#pragma once

#include "player/kit/hud/Crosshair.h"
#include "player/kit/movement/FirstPersonController.h"

namespace engine {
class Animator;
}

namespace Gunwright {

class Firearms;
class FirstPersonCamera;
class PlayerCharacter;

/// Moves a weapon in front of the kit's camera. It sits on the model, a child of the weapon's object: the weapon
/// drifts, lags and zooms, and the model turns in and out of view.
class FirstPersonWeaponSway final : public engine::Component, public IWeaponSway {
public:
    /// The point of the model that it turns about.
    engine::Vec3 PivotPosition;

    bool IsZoomedOrZooming() const override { return _zoomed || IronsightZooming(); }
    float MoveSpeedFactor() const override;
    void Hide() override { GetObject().SetActive(false); }

    bool IronsightZoomed() const { return _zoomed; }
    bool IronsightZooming() const { return _zooming.IsRunning(); }
    bool IsChanging() const { return _changing.IsRunning(); }
    /// The weapon would be in a wall, so it is turned aside.
    bool OutOfWall() const { return _outOfWall; }

    void DropinAnimation();
    void DropoutAnimation();
    void PlayFireAnimation() { Trigger("Fire"); }
    void PlayReloadAnimation() { Trigger("Reload"); }
    /// Unzooms, and ends once that and any animation are over.
    engine::Routine Settle();
    /// Shows the crosshair that goes with this weapon, or none while zoomed.
    void UpdateCrosshairView() const;
    void FullReset();

    void Describe(engine::Fields& fields) override;

private:
    /// What a template may override. Smoothings are in frames, angles in degrees.
    struct Tuning {
        bool useSway = true;
        float swaySmoothing = 2.2f;
        float borderSize = 25;
        float fpMoveSpeed = 1;
        float dropoutSmoothing = 4.5f;
        engine::Vec3 dropoutRotation, runOffset, outWallOffset;
        bool useIronsighting = true;
        float ironsightSmoothing = 3.5f;
        float ironsightDispersion = 0.5f;
        float addMove = 0.85f, addLook = 0.4f, addRunAndInAir = 1.15f, crouched = 0.55f;
        float zoomFOV = 20;
        float ironsightMoveSpeed = 1;
        engine::Vec3 zoomPos;
        Crosshair::EView crosshairView = Crosshair::EView::ALL;
        /// The box that is tested against walls, in the camera's space.
        engine::Vec3 boundsCenter, boundsSize{1};

        void Describe(engine::Fields& fields);
    };

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override { FullReset(); }
    void Update() override;
    void LateUpdate() override;
    void FixedUpdate() override;

    bool CanZoom() const { return _tuning.useIronsighting && _firearm; }
    void SetZoom(bool zoomed);
    engine::Routine Zoom(bool zoomed);
    engine::Routine TurnModel(engine::Vec3 target);
    void Trigger(std::string_view name);

    void Drift();
    void Lag();
    void UpdateDispersion();
    void ApplyPose();
    template <class T>
    T Smooth(T current, T target, T& velocity, float frames) const;

    Tuning _tuning;
    engine::Ref<PlayerCharacter> _player;
    engine::Ref<FirstPersonCamera> _camera;
    engine::Ref<Firearms> _firearm;
    engine::Ref<engine::Animator> _animator;

    engine::Vec3 _nativePosition, _dropinRotation;
    float _nativeDispersion = 0;
    engine::Vec3 _position, _drift, _modelAngles, _poseAngles;
    engine::Vec2 _lag, _lagVelocity, _viewAngles;
    float _divider = 400;
    float _dispersionMultiplier = 1, _dispersionVelocity = 0;
    engine::RoutineHandle _zooming, _changing;
    bool _zoomed = false;
    bool _isPlaying = false;
    bool _outOfWall = false;
};

} // namespace Gunwright
