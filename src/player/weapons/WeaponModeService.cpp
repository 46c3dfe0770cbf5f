/*
 * Ties the player's weapon mode to what goes with it: a state change drives camera, crosshair,
 * aiming, walk and the weapon in hand, and is then announced. ChangeStateTo goes through
 * RaiseWeapon for EnabledShown and through LowerWeapon for the other states. The weapons sit in
 * the unit weapons service, which is picked up when the player raises InitializedWeaponsService,
 * so SetPlayer has to come before that event and equipping without the service does nothing.
 * Separately, OnShot turns a shot into a ray from the screen centre and passes a damagable target
 * to Strike.
 */
#include "player/weapons/WeaponModeService.h"

#include "engine/physics/Physics.h"
#include "engine/render/effects/ParticleSystem.h"
#include "frame/factories/FXFactory.h"
#include "frame/factories/WeaponsFactory.h"
#include "frame/helpers/LayersData.h"
#include "frame/helpers/ObjectParentComponent.h"
#include "frame/helpers/ScreenCenter.h"
#include "player/animation/AimIKService.h"
#include "player/camera/PlayerCamera.h"
#include "player/character/PlayerCharacter.h"
#include "player/character/PlayerComponents.h"
#include "player/damage/BotCharacterDamagable.h"
#include "player/kit/body/BodyAnimator.h"
#include "player/weapons/BaseWeapon.h"
#include "player/weapons/UnitWeaponsService.h"
#include "player/weapons/WeaponHolders.h"
#include "ui/hud/Crosshair.h"

namespace Code::Logic {

using enum WeaponModeState;
using StaticData::LayersData;

namespace {

void PlayEffect(engine::ParticleSystem& effect) {
    effect.GetObject().SetActive(true);
    effect.Play();
}

} // namespace

WeaponModeService::WeaponModeService(engine::Engine& engine, Infrastructure::IWeaponsFactory& weaponsFactory,
                                     UI::ICrosshair& crosshair, Infrastructure::IFXFactory& fxFactory)
    : _engine(engine), _weaponsFactory(weaponsFactory), _crosshair(crosshair), _fxFactory(fxFactory) {}

void WeaponModeService::ChangeStateTo(WeaponModeState state, bool openedInventory) {
    // The state is stored first because LowerWeapon reads it, as does a listener that calls
    // CurrentState during the events. ChangedWeaponModeState comes last, after OnWeaponModeEnabled
    // or OnWeaponModeDisabled.
    _currentState = state;
    if (state == EnabledShown)
        RaiseWeapon();
    else
        LowerWeapon(openedInventory);
    ChangedWeaponModeState.Raise(_currentState);
}

void WeaponModeService::UnequipWeapon() {
    if (_unitWeaponsService)
        _unitWeaponsService->UnequipWeapon();
}

void WeaponModeService::EquipWeapon(const std::string& weaponId) {
    if (!_unitWeaponsService)
        return;
    BaseWeapon* weapon = _unitWeaponsService->SelectedDamageWeapon();
    if (!weapon || weapon->Id() != weaponId) {
        // The new weapon is created before the old one is removed, so a failed creation leaves him
        // with the weapon he had. When the id already matches, this block is skipped and the
        // existing weapon is just selected.
        BaseWeapon* created = _weaponsFactory.CreateWeapon(weaponId, *this);
        if (!created)
            return;
        if (weapon)
            _unitWeaponsService->RemoveWeapon(*weapon);
        weapon = created;
        weapon->SetCharacter(*_playerCharacter->GetBodyAnimator());
        _unitWeaponsService->AddWeapon(*weapon);
        const engine::Ref holder = _playerCharacter->GetPlayerComponents().WeaponHolder->GetHolder(weapon->Id());
        weapon->GetObject().AttachTo(*holder);
    }
    _unitWeaponsService->ChangeWeapon(weapon->GetWeaponType());
}

void WeaponModeService::EquipCurrentWeapon() {
    if (const BaseWeapon* weapon = _unitWeaponsService ? _unitWeaponsService->SelectedDamageWeapon() : nullptr)
        _unitWeaponsService->ChangeWeapon(weapon->GetWeaponType());
}

void WeaponModeService::SetPlayer(Gunwright::PlayerCharacter& player) {
    _playerCharacter = player;
    _weaponsInitialized = player.InitializedWeaponsService.Subscribe(
        [this] { _unitWeaponsService = _playerCharacter->WeaponsService(); });
}

void WeaponModeService::SetPlayerCamera(IPlayerCamera& camera) {
    _playerCamera = camera;
}

void WeaponModeService::OnShot() {
    using enum StaticData::LayerType;
    constexpr engine::LayerMask HittableLayers =
        LayersData::LayerByTypes({Hittable, Ground, CarBot, VehicleBody, Character});
    if (_currentState != EnabledShown)
        return;
    const engine::Ray ray = Helpers::ScreenCenterRay(_engine);
    const auto hit = _engine.Get<engine::Physics>().Raycast(ray, MaxHitDistance, HittableLayers);
    if (!hit)
        return;
    // Ground gets an impact effect and no damage. For the other layers the parent search must find
    // a Damagable, or the shot has no effect.
    if (hit->collider->Layer() == LayersData::LayerMaskByType(Ground))
        PlayEffect(_fxFactory.CreateBulletImpactFX(hit->point, engine::LookRotation(hit->normal)));
    else if (Damagable* receiver =
                 Helpers::ObjectParentComponent::TryGetDamagableInParents(&hit->collider->GetObject()))
        Strike(*receiver, *hit, ray.direction);
}

void WeaponModeService::Cleanup() {
    // This has to run while _unitWeaponsService is still set, since LowerWeapon uses it to end the
    // weapon's use and empty the hands.
    ChangeStateTo(DisabledHiddenNotEquipped, false);
    _unitWeaponsService = nullptr;
    _weaponsInitialized.Reset();
}

void WeaponModeService::RaiseWeapon() {
    if (_playerCamera)
        _playerCamera->ChangeCameraViewToSideMode();
    _crosshair->Show();
    SetAiming(true);
    if (_playerCharacter)
        _playerCharacter->EnterWalkingCameraLookState();
    OnWeaponModeEnabled.Raise();
}

// Handles the five states other than EnabledShown. For example, EnabledPreview leaves camera and
// walk alone and turns aiming on, while DisabledShown leaves side mode, returns to free look and
// empties the hands.
void WeaponModeService::LowerWeapon(bool openedInventory) {
    const WeaponModeState state = _currentState;
    const bool preview = state == EnabledPreview, unarmed = state == DisabledHiddenNotEquipped;
    // The inventory has just moved the view aside, so that he does not hide what he places.
    const bool placing = state == DisabledHiddenEquipped && openedInventory;
    if (_playerCamera && !preview && !unarmed && !placing)
        _playerCamera->ExitFromSideMode();
    _crosshair->Hide();
    SetAiming(preview);
    if (_playerCharacter && !preview && !(unarmed && openedInventory))
        _playerCharacter->WalkingFreeLookState();
    if (_unitWeaponsService) {
        _unitWeaponsService->FinishUseCurrentWeapon();
        // In EnabledHidden, EnabledPreview and DisabledHiddenEquipped the current weapon stays
        // selected; just its use is ended.
        if (unarmed || state == DisabledShown)
            _unitWeaponsService->ChangeWeapon(WeaponType::None);
    }
    if (state != DisabledHiddenEquipped)
        OnWeaponModeDisabled.Raise();
}

void WeaponModeService::SetAiming(bool aiming) {
    IAimIKService* aim = _playerCharacter ? _playerCharacter->AimIKService() : nullptr;
    if (aim && aiming)
        aim->EnableAiming();
    else if (aim)
        aim->DisableAiming();
}

void WeaponModeService::Strike(Damagable& receiver, const engine::RaycastHit& hit, engine::Vec3 shotDirection) {
    const BaseWeapon* weapon = _unitWeaponsService ? _unitWeaponsService->CurrentWeapon() : nullptr;
    if (!weapon)
        return;
    // Read before the damage, so that checking IsAlive again afterwards singles out the shot that
    // kills. A dead character is still passed the damage, but gives no blood and no second
    // KilledCharacter.
    const bool livingCharacter = receiver.IsAlive() && dynamic_cast<BotCharacterDamagable*>(&receiver);
    if (livingCharacter)
        PlayEffect(_fxFactory.CreateBloodSplatFX(hit.point, engine::LookRotation(-shotDirection)));
    // The damage direction runs from the player's position to the hit point, not along the camera
    // ray.
    receiver.TakeDirectionalDamage(engine::Normalized(hit.point - _playerCharacter->GetObject().Position()),
                                   weapon->Damage());
    if (livingCharacter && !receiver.IsAlive())
        KilledCharacter.Raise();
}

} // namespace Code::Logic
