/*
 * Turns clicks on the weapon bar into calls that draw or put away the gun and the gravity gun, and
 * keeps the buttons in step with the inventory. A gravity gun button stays selected when a death,
 * a ride or the inventory switches the gun off, and ReenableGGun uses that selection to bring the
 * gun back. _currentGravityGunType decides which of the two gravity gun buttons is in play.
 * Construct must run before Initialize, which asks the weapons data service that Construct stores.
 */
#include "ui/weapons/WeaponButtonsBottomUI.h"

#include "actors/interactions/PlayerInteractor.h"
#include "engine/scene/Fields.h"
#include "frame/ads/AdsService.h"
#include "frame/analytics/AnalyticsService.h"
#include "frame/saves/SavePersistentObjectsService.h"
#include "player/character/PlayerDeathService.h"
#include "player/offers/WeaponOfferSpot.h"
#include "player/offers/WeaponsDataService.h"
#include "ui/elements/ButtonExtended.h"
#include "ui/inventory/InventoryWindow.h"
#include "ui/weapons/GravityGunUI.h"
#include "ui/weapons/WeaponBottomButton.h"
#include "ui/weapons/WeaponUI.h"
#include "ui/windows/SideWindowService.h"

namespace Code::UI {

using Logic::WeaponType;
using enum Logic::GravityGunType;

void WeaponButtonsBottomUI::Construct(IWeaponUI& weaponUI, IGravityGunUI& gravityGunUI,
                                      InventoryWindow& inventoryWindow, Services::IAdsService& adsService,
                                      Logic::IWeaponsDataService& weaponsDataService,
                                      Services::IAnalyticsService& analyticsService,
                                      ISideWindowService& sideWindowService,
                                      Logic::IPlayerDeathService& playerDeathService) {
    _weaponUI = weaponUI;
    _gravityGunUI = gravityGunUI;
    _inventoryWindow = inventoryWindow;
    _sideWindowService = &sideWindowService;
    _adsService = &adsService;
    _weaponsDataService = &weaponsDataService;
    _analyticsService = &analyticsService;

    const auto selectGGun = [this] { OnGGunSelected(); };
    const auto deselectGGun = [this] { _gravityGunUI->DisableGGun(); };
    _weaponButton->Initialize([this] { OnWeaponSelected(); }, [this] { _weaponUI->DisableWeaponMode(); });
    _ggunPushButton->Initialize(selectGGun, deselectGGun, [this] { OnRVClickedGgun(); });
    _ggunSimpleButton->Initialize(selectGGun, deselectGGun);
    Keep(_switchGGunButtons->OnClick.Subscribe([this] { SwitchGGunButtons(); }));
    Keep(playerDeathService.OnPlayerDied.Subscribe([this] {
        // Set before the routine starts, so that it waits until the player is revived.
        _playerIsDead = true;
        StartRoutine(ReenableGGun());
    }));
    Keep(playerDeathService.OnPlayerRevived.Subscribe([this] { _playerIsDead = false; }));
    FollowInventory();
}

void WeaponButtonsBottomUI::Initialize(Services::ISavePersistentObjectsService& savePersistentObjectsService) {
    _savePersistentObjectsService = &savePersistentObjectsService;
    // A count of 0 locks the button; a count of 1 leaves it open.
    _ggunPushButton->Initialize(_weaponsDataService->GetInventoryItemRvWatched(GravityGunId()) == 0);
}

void WeaponButtonsBottomUI::SetupWeaponAtStart() {
    constexpr auto DefaultWeaponId = "Pistol_01";
    _inventoryWindow->EquipDefaultWeapon(DefaultWeaponId);
    // In WeaponUI this does nothing without a player, so the player has to be set earlier.
    _weaponUI->DisableWeaponMode();
}

void WeaponButtonsBottomUI::Cleanup() {
    _playerIsDead = false;
    _weaponButton->SetupUIDeselected();
    // With no gravity gun button selected, a ReenableGGun that is still waiting ends without
    // arming the player.
    DeselectGGunButtons();
}

void WeaponButtonsBottomUI::Describe(engine::Fields& fields) {
    fields.Required("_content", _content);
    fields.Required("_switchGGunButtons", _switchGGunButtons);
    fields.Required("_weaponButton", _weaponButton);
    fields.Required("_ggunPushButton", _ggunPushButton);
    fields.Required("_ggunSimpleButton", _ggunSimpleButton);
}

void WeaponButtonsBottomUI::OnEnable() {
    KeepWhileEnabled(Logic::WeaponOfferSpot::WeaponUnlocked.Subscribe([this](WeaponType type, int) {
        if (type == WeaponType::GravityGun)
            UnlockPushingGGun();
    }));
    KeepWhileEnabled(
        Logic::PlayerInteractor::VehicleInteractionStopped.Subscribe([this] { StartRoutine(ReenableGGun()); }));
}

void WeaponButtonsBottomUI::FollowInventory() {
    Keep(_inventoryWindow->EquippedWeapon.Subscribe([this] {
        _weaponButton->SetupUISelected();
        // Also keeps ReenableGGun, started when the inventory closes, from replacing the newly
        // equipped weapon with the gravity gun.
        DeselectGGunButtons();
    }));
    Keep(_inventoryWindow->RemovedWeapon.Subscribe([this] { _weaponButton->SetupUIDeselected(); }));
    Keep(_inventoryWindow->Opened.Subscribe([this] { Hide(); }));
    Keep(_inventoryWindow->Closed.Subscribe([this] {
        Show();
        StartRoutine(ReenableGGun());
    }));
}

void WeaponButtonsBottomUI::OnWeaponSelected() {
    // With no gun to draw there is no change of weapon to switch it off.
    _gravityGunUI->DisableGGun();
    _weaponUI->EnableWeaponMode();
    DeselectGGunButtons();
}

void WeaponButtonsBottomUI::OnGGunSelected() {
    _gravityGunUI->EnableGGun(_currentGravityGunType);
    _weaponButton->SetupUIDeselected();
    // Needed when SwitchGGunButtons calls this, as the new button has not been clicked.
    CurrentGGunButton().SetupUISelected();
}

WeaponBottomButton& WeaponButtonsBottomUI::CurrentGGunButton() const {
    return _currentGravityGunType == Pushing ? *_ggunPushButton : *_ggunSimpleButton;
}

void WeaponButtonsBottomUI::DeselectGGunButtons() {
    _ggunPushButton->SetupUIDeselected();
    _ggunSimpleButton->SetupUIDeselected();
}

void WeaponButtonsBottomUI::SwitchGGunButtons() {
    // Read before DeselectGGunButtons clears it. From a selected Simple, an open Pushing button
    // becomes selected and the gun changes kind; a locked one leaves the gun off and neither
    // button selected.
    const bool gunIsOn = CurrentGGunButton().IsSelected();
    DeselectGGunButtons();
    CurrentGGunButton().GetObject().SetActive(false);
    _currentGravityGunType = _currentGravityGunType == Pushing ? Simple : Pushing;
    CurrentGGunButton().GetObject().SetActive(true);
    if (gunIsOn && CurrentGGunButton().LockedByRV())
        _gravityGunUI->DisableGGun();
    else if (gunIsOn)
        OnGGunSelected();
}

void WeaponButtonsBottomUI::OnRVClickedGgun() {
    _analyticsService->SendEvent("GravityGunRVButtonClick");
    // With no ad ready the click is still reported, and the button stays locked.
    if (_adsService->IsRewardedAdReady())
        _adsService->ShowRewardedAd(
            *this, [this] { GetRewardGGun(); }, "GravityGunButton");
}

void WeaponButtonsBottomUI::GetRewardGGun() {
    // Comes before the event, so its listeners find the button open.
    UnlockPushingGGun();
    UnlockedGGunRV.Raise();
}

void WeaponButtonsBottomUI::UnlockPushingGGun() {
    // SelectGGun enables whatever type is current, so Pushing has to be made current first. If
    // Simple was selected and the push button is still locked, this switches the gun off, and
    // SelectGGun below switches it on again.
    if (_currentGravityGunType != Pushing)
        SwitchGGunButtons();
    _savePersistentObjectsService->AddInventoryRvWatchedData(GravityGunId());
    _ggunPushButton->UnlockByRV();
    _ggunPushButton->SelectGGun();
}

std::string WeaponButtonsBottomUI::GravityGunId() const {
    return _weaponsDataService->GetWeaponIdByType(WeaponType::GravityGun);
}

// Switching the gun on would close a window that has just been opened, stand the dead up, and arm a driver, whose bar
// is hidden.
engine::Routine WeaponButtonsBottomUI::ReenableGGun() {
    // Waiting at least one frame lets the other handlers of the event that started this finish
    // first, GravityGunUI's DisableGGun on death among them.
    do
        co_await engine::NextFrame();
    while (_playerIsDead || !_content->ActiveSelf() ||
           (_sideWindowService->OpenedWindow() && _sideWindowService->OpenedWindow()->IsOpened()));
    // Read after the wait, so a choice made meanwhile counts. If the gun is already on, a second
    // routine that gets here only sets its kind again.
    if (CurrentGGunButton().IsSelected())
        OnGGunSelected();
}

} // namespace Code::UI
