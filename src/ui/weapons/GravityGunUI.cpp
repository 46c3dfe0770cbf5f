/*
 * Puts the gravity gun in the player's hand and takes it away, keeping weapon, aiming, camera,
 * crosshair and grab button in step. _gunIsOn records whether that whole setup is in force, while
 * _held tells what is really in hand; the two can differ when something else changes the weapon.
 * The inventory, a death, a ride or such a change ends in DisableGGun. Construct has to come
 * first, since it creates the mode service that SetPlayer, Update and the grab button use.
 */
#include "ui/weapons/GravityGunUI.h"

#include "actors/bots/BotCharacterBase.h"
#include "actors/interactions/Rides.h"
#include "engine/scene/Fields.h"
#include "player/animation/AimIKService.h"
#include "player/camera/PlayerCamera.h"
#include "player/character/PlayerCharacter.h"
#include "player/character/PlayerDeathService.h"
#include "player/weapons/UnitWeaponsService.h"
#include "player/weapons/WeaponModeService.h"
#include "ui/elements/ButtonExtended.h"
#include "ui/hud/Crosshair.h"
#include "ui/inventory/IInventory.h"
#include "ui/windows/SideWindowService.h"

namespace Code::UI {

using namespace Logic;

void GravityGunUI::Construct(ISideWindowService& sideWindowService, IInventory& inventory, ICrosshair& crosshair,
                             Infrastructure::IGameFactory& gameFactory, IBakingNavMeshService& bakingNavMeshService,
                             Infrastructure::ICoroutineRunner& coroutineRunner, IWeaponModeService& weaponModeService,
                             IPlayerDeathService& playerDeathService) {
    _sideWindowService = &sideWindowService;
    _crosshair = crosshair;
    _weaponModeService = &weaponModeService;
    _ggunModeService =
        std::make_unique<Logic::GGunModeService>(GetEngine(), gameFactory, bakingNavMeshService, coroutineRunner);

    Keep(inventory.Opened.Subscribe([this] { DisableGGun(); }));
    Keep(playerDeathService.OnPlayerDied.Subscribe([this] { DisableGGun(); }));
    _rides = WatchRides([this](bool riding) {
        if (riding)
            DisableGGun();
    });
    // The release finishes the move even when the press found nothing to grab.
    _useGGunButton->AddListeners([this] { Grab(); }, [this] { _ggunModeService->FinishMovingObject(); });
    if (_switchGGunButton)
        Keep(_switchGGunButton->OnClick.Subscribe([this] { Switch(); }));
}

void GravityGunUI::SetPlayer(Gunwright::PlayerCharacter& player) {
    _ggunModeService->SetPlayer(player);
    // Catches a change to another weapon that did not go through DisableGGun.
    _held.Watch(player, [this] {
        if (!_held.IsGravityGun())
            DisableGGun();
    });
}

void GravityGunUI::SetPlayerCamera(IPlayerCamera& camera) {
    _playerCamera = camera;
}

void GravityGunUI::DisableGGun() {
    // The flag is cleared before anything else, so if the ChangeWeapon below comes back through
    // the watch in SetPlayer, the nested call returns here. Repeated calls do nothing for the same
    // reason.
    if (!std::exchange(_gunIsOn, false))
        return;
    // When another weapon has already replaced the gun, it must stay in hand, so this part is
    // skipped.
    if (_held.IsGravityGun()) {
        Gunwright::PlayerCharacter& player = *_held.Player();
        player.WeaponsService()->ChangeWeapon(WeaponType::None);
        player.AimIKService()->DisableAiming();
        player.WalkingFreeLookState();
        _playerCamera->ExitFromSideMode();
    }
    _ggunModeService->FinishMovingObject();
    _crosshair->Hide();
    _useGGunButton->GetObject().SetActive(false);
}

void GravityGunUI::EnableGGun(GravityGunType type) {
    _ggunModeService->SetGravityGunType(type);
    if (_gunIsOn)
        return;
    if (_weaponModeService->CurrentState() == WeaponModeState::EnabledShown)
        _weaponModeService->ChangeStateTo(WeaponModeState::DisabledShown, false);
    _sideWindowService->CloseCurrentWindow();
    if (Gunwright::PlayerCharacter* player = _held.Player()) {
        player->WeaponsService()->ChangeWeapon(WeaponType::GravityGun);
        player->AimIKService()->EnableAiming();
        player->EnterWalkingCameraLookState();
        _playerCamera->ChangeCameraViewToSideMode();
    }
    _crosshair->Show();
    _useGGunButton->GetObject().SetActive(true);
    // Set last: if a weapon change or a closing window above leads to DisableGGun, that call finds
    // the flag still false and does not undo the half-made setup.
    _gunIsOn = true;
}

void GravityGunUI::Cleanup() {
    DisableGGun();
    _held.StopWatching();
}

void GravityGunUI::Describe(engine::Fields& fields) {
    fields("_switchGGunButton", _switchGGunButton);
    fields.Required("_useGGunButton", _useGGunButton);
}

void GravityGunUI::Update() {
    if (_held.IsGravityGun())
        _ggunModeService->Tick();
}

void GravityGunUI::Grab() {
    const IMovableObject* movable = _ggunModeService->DetectedMovableObject();
    if (!movable)
        return;
    // A corpse is forgotten at once, or the button's release would still throw it.
    if (const auto* bot = movable->GameObject()->Get<BotCharacterBase>(); bot && !bot->IsAlive())
        _ggunModeService->ResetMovableObject();
    else
        _ggunModeService->StartMovingObject();
}

void GravityGunUI::Switch() {
    // Goes by the weapon in hand, not by _gunIsOn, and switches on with the Simple kind whatever
    // was used last.
    if (_held.IsGravityGun())
        DisableGGun();
    else
        EnableGGun(GravityGunType::Simple);
}

} // namespace Code::UI
