/*
 * Carries a ride from start to end. Starting it ties the character to the seat, switches him off,
 * turns the camera to the vehicle, hands over control and then raises the family's event.
 * StopInteraction undoes this and is the one way out, whether the cause is the exit button, a
 * revive, a cleanup or a removal. The camera has to be set before the first ride.
 */
#include "actors/interactions/VehicleInteractionService.h"

#include "actors/interactions/VehicleSeat.h"
#include "actors/vehicles/Vehicle.h"
#include "frame/input/IInputService.h"
#include "player/camera/CameraRootFollow.h"
#include "player/camera/PlayerCamera.h"
#include "player/character/PlayerComponents.h"
#include "player/character/PlayerDeathService.h"
#include "player/damage/Damagable.h"
#include "player/weapons/WeaponModeService.h"

namespace Code::Logic {

namespace {

// `counterpart` maps the present state to the one wanted now; when both are equal, no change is
// requested.
void ChangeWeaponMode(IWeaponModeService& weaponMode, WeaponModeState (*counterpart)(WeaponModeState)) {
    if (const WeaponModeState next = counterpart(weaponMode.CurrentState()); next != weaponMode.CurrentState())
        weaponMode.ChangeStateTo(next, false);
}

} // namespace

VehicleInteractionService::VehicleInteractionService(Services::IInputService& inputService,
                                                     IWeaponModeService& weaponModeService,
                                                     IPlayerDeathService& playerDeathService)
    : _inputService(inputService), _weaponModeService(weaponModeService) {
    _subscriptions += playerDeathService.OnPlayerRevived.Subscribe([this] { StopInteraction(); });
    // The seated player is a part of the vehicle, and would be destroyed with it.
    _subscriptions += Vehicle::OnRemoved.Subscribe([this](IRemovableObject& removed) {
        // The event is shared by all vehicles, so the removal of any other one has to be ignored.
        if (&removed == _vehicle.Get())
            StopInteraction();
    });
}

void VehicleInteractionService::SetPlayerCamera(IPlayerCamera& playerCamera) {
    _playerCamera = playerCamera;
}

void VehicleInteractionService::StartInteractionWithVehicle(VehicleSeat& seat, engine::Object& character) {
    if (_interacting)
        return;
    ChangeWeaponMode(_weaponModeService, WhileDriving);
    _interacting = true;
    _vehicle = seat.GetVehicle();
    _character = character;

    character.AttachTo(seat.GetObject());
    character.SetActive(false);
    const auto& components = character.Require<PlayerComponents>();
    // Taken away for the length of the ride; PutCharacterOnFoot gives it back.
    components.Damagable->SetCanTakeDirectDamage(false);

    engine::Object& cameraTarget = _vehicle->CameraTargetRoot();
    components.CameraRootFollow->OnChangedViewToCar(cameraTarget, cameraTarget.Position());
    _playerCamera->ChangeCameraViewToVehicle(cameraTarget, CameraDistanceFor(*_vehicle));

    _vehicle->SetControl(ControlType::Player);
    InvokeOnInteractionStartedEvent(_vehicle->GetVehicleIdType());
}

void VehicleInteractionService::Tick() {
    // A ride whose vehicle or character is gone ends as well, and StopInteraction then skips the
    // steps for whichever is missing.
    if (_interacting && (_inputService.ExitVehicle() || !_vehicle || !_character))
        StopInteraction();
}

void VehicleInteractionService::StopInteraction() {
    // Cleared before anything else, so a second call, even one made from a handler during the
    // steps below, returns here.
    if (!std::exchange(_interacting, false))
        return;
    ChangeWeaponMode(_weaponModeService, OnFoot);
    if (_character)
        PutCharacterOnFoot();
    // The reference is emptied before control is given up, so the service no longer points at the
    // vehicle when the stop event is raised.
    if (Vehicle* vehicle = std::exchange(_vehicle, nullptr))
        vehicle->SetControl(ControlType::None);
    InvokeOnInteractionStopEvent();
}

void VehicleInteractionService::PutCharacterOnFoot() {
    // Upright before the camera takes its bearings, which would otherwise keep the tilt of the seat.
    _character->SetParent(nullptr);
    // Only the heading survives: a seat at (10, 90, 5) degrees leaves him at (0, 90, 0).
    _character->SetRotation(engine::Euler(0, engine::EulerAngles(_character->Rotation()).y, 0));
    _character->SkipInterpolation();

    const auto& components = _character->Require<PlayerComponents>();
    components.CameraRootFollow->ChangeParentToPlayer();
    _playerCamera->ChangeCameraViewToPlayer(*_character);
    _character->SetActive(true);
    components.Damagable->SetCanTakeDirectDamage(true);
}

// Each car brings its own distance, whereas aircraft share a constant.
float CarInteractionService::CameraDistanceFor(const Vehicle& vehicle) const {
    return vehicle.CameraDistance();
}

} // namespace Code::Logic
