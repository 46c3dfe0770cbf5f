/*
 * Runs the inventory window: choosing tiles, placing and removing objects, unlocking items with
 * rewarded ads, and equipping weapons. Events hooked up in Initialize bring in the clicks. A
 * chosen tile passes through OnSelectedItem to Use, ShowAsLocked or an ad, and a watched ad
 * returns through OnRewardedAdWatched to one of the first two. _isOpened guards opening and
 * closing, while _removeMode decides whether Update moves the ghost or ticks removal. Construct
 * has to run first, because the work is done through _parts.
 */
#include "ui/inventory/InventoryWindow.h"

#include "actors/navigation/BakingNavMeshService.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Tweening.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "frame/ads/AdsService.h"
#include "frame/analytics/AnalyticsService.h"
#include "frame/saves/SavePersistentObjectsService.h"
#include "frame/startup/CoroutineRunner.h"
#include "ui/hud/Crosshair.h"
#include "ui/hud/JumpButton.h"
#include "ui/inventory/InventoryActionsUI.h"
#include "ui/inventory/InventoryItemUI.h"
#include "ui/inventory/InventoryTiles.h"
#include "ui/inventory/PlacementGhost.h"
#include "ui/inventory/WeaponChoice.h"
#include "ui/popups/FailedAdUI.h"
#include "ui/popups/LevelMenuPanel.h"
#include "ui/windows/OpenCloseWindowButton.h"
#include "ui/windows/SideWindowService.h"
#include "world/objects/SpawnableContracts.h"
#include "world/placing/Recharge.h"
#include "world/removing/InventoryRemoveModeService.h"

#include <fmt/format.h>

namespace Code::UI {

struct InventoryWindow::Parts : Dependencies {
    // The Dependencies base is built before the members, so they can be given its spawning,
    // coroutineRunner and weaponMode. The recharge fields of the window are dereferenced here, so
    // they must be filled in before Construct.
    Parts(const Dependencies& dependencies, InventoryWindow& window)
        : Dependencies(dependencies), ghost(window.GetEngine(), spawning), removal(window.GetEngine()),
          recharge(*window._rechargeTimeDisplay, *window._rechargeUI, coroutineRunner), weapons(weaponMode) {}

    PlacementGhost ghost;
    Logic::InventoryRemoveModeService removal;
    Logic::Recharge recharge;
    WeaponChoice weapons;
};

InventoryWindow::InventoryWindow() : WindowBase(WindowId::Inventory) {}

// Defined here, where Parts is a complete type, as its deletion by the unique pointer requires.
InventoryWindow::~InventoryWindow() = default;

void InventoryWindow::Construct(const Dependencies& dependencies) {
    _parts = std::make_unique<Parts>(dependencies, *this);
    Initialize();
}

void InventoryWindow::Initialize() {
    constexpr float QuarterTurn = 90;
    _tiles->Construct(_parts->staticData, _parts->uiFactory, _parts->indicators,
                      _parts->inventoryButton.IndicatorRoot());
    Keep(_tiles->TabClicked.Subscribe([this](InventoryTabType tab) { SwitchTab(tab); }));
    Keep(_tiles->TileClicked.Subscribe([this](InventoryItemUI& tile) { OnTileClicked(tile); }));
    Keep(_closeButton->OnClick.Subscribe([this] { Close(); }));
    _parts->actions.InitializeButtons({
        .spawn = [this] { SpawnSelectedItem(); },
        .remove = [this] { RemoveSelectedObject(); },
        .rotateClockwise = [this] { _parts->ghost.Rotate(QuarterTurn); },
        .rotateCounterClockwise = [this] { _parts->ghost.Rotate(-QuarterTurn); },
        .spawnMode = [this] { SetRemoveMode(false); },
        .removeMode = [this] { SetRemoveMode(true); },
    });
}

void InventoryWindow::InitializeItems() {
    _tiles->Rebuild();
}

void InventoryWindow::OnOpened() {
    if (_isOpened)
        return;
    SetRemoveMode(false);
    // Comes before SelectFirstTile, which may hide the buttons again for a weapon or a locked
    // item.
    _parts->actions.Show();
    SelectFirstTile();
    _parts->jumpButton.Hide();
    GetObject().SetActive(true);
    Opened.Raise();
    _parts->ads.RequestInterstitial("Inventory");
    _parts->weapons.OnWindowOpened();
    _parts->analytics.SendEvent("InventoryOpened");
    // Set at the very end, so the flag is still false while the handlers of Opened run. On closing
    // it is cleared before Closed is raised.
    _isOpened = true;
}

void InventoryWindow::OnClosed() {
    if (!_isOpened)
        return;
    _parts->crosshair.Hide();
    _parts->jumpButton.Show();
    GetObject().SetActive(false);
    HidePlacing();
    // Ends removal even if the window closes in remove mode. _removeMode itself is reset by the
    // next opening.
    _parts->removal.Exit();
    _isOpened = false;
    Closed.Raise();
    _parts->weapons.OnWindowClosed();
}

void InventoryWindow::EquipDefaultWeapon(const std::string& id) {
    _tiles->Select(id);
    _parts->weapons.Choose(id);
}

// Reuses the path of an ad watched inside the window. That path searches the current tab only, so
// the weapons tab is shown for a moment and the earlier tab is restored afterwards.
void InventoryWindow::OnSelectedWeaponFromOffer(const std::string& id) {
    const InventoryTabType previousTab = _tiles->CurrentTab().type;
    // Setting the id before the tab switch is fine: SelectFirstTile never starts an ad, so it does
    // not overwrite the id.
    _selectedRvItemId = id;
    SwitchTab(InventoryTabType::Weapons);
    OnRewardedAdWatched();
    SwitchTab(previousTab);
    // Switching back may have created a ghost and shown buttons, which must not stay in the map
    // while the window is closed.
    if (!_isOpened) {
        HidePlacing();
    } else if (_removeMode) {
        // The tab switches may have hidden the buttons or made a new ghost, so remove mode is
        // applied again in full.
        _parts->actions.Show();
        SetRemoveMode(true);
    }
    EquippedWeapon.Raise();
}

engine::Object* InventoryWindow::Ghost() const {
    return _parts->ghost.Get();
}

// False without a ghost as well, so pressing spawn then leads to the same message as a bad spot.
bool InventoryWindow::GhostFits() const {
    return Ghost() && _parts->ghost.Fits();
}

void InventoryWindow::Describe(engine::Fields& fields) {
    fields.Required("_window", _window);
    fields.OrOwn("_tiles", _tiles);
    fields.Required("_rechargeUI", _rechargeUI);
    fields.Required("_rechargeTimeDisplay", _rechargeTimeDisplay);
    fields.Required("_failedSpawnInAreaMessage", _failedSpawnInAreaMessage);
    fields.Required("_rvInfo", _rvInfo);
    fields.Required("_rvInfoCount", _rvInfoCount);
    fields.Required("_closeButton", _closeButton);
}

void InventoryWindow::OnEnable() {
    KeepWhileEnabled(LevelMenuPanel::PanelOpened.Subscribe([this] { Close(); }));
}

void InventoryWindow::Update() {
    if (_removeMode)
        _parts->removal.Tick();
    else
        _parts->ghost.FollowAim();
}

void InventoryWindow::Close() {
    // Goes through the window service instead of calling OnClosed directly.
    _parts->sideWindows.CloseWindow(WindowId::Inventory);
}

void InventoryWindow::SwitchTab(InventoryTabType tab) {
    if (tab == _tiles->CurrentTab().type)
        return;
    _tiles->ShowTab(tab);
    SelectFirstTile();
}

// Among the weapons, the one that the player has counts as the first.
void InventoryWindow::SelectFirstTile() {
    _tiles->ScrollToTop();
    InventoryItemUI* tile = OnWeaponsTab() ? _tiles->Find(_parts->weapons.SelectedWeaponId()) : _tiles->First();
    if (!tile) {
        // The weapons tab never offers the spawn and rotate buttons.
        if (OnWeaponsTab())
            _parts->actions.DisableAllUI();
        _rvInfo->SetActive(false);
        return _parts->ghost.Remove();
    }
    // Read before the selection, which chooses the weapon anew, so that a drawn weapon can be
    // drawn again afterwards.
    const bool keepDrawn = OnWeaponsTab() && _parts->weapons.IsDrawn();
    // False keeps opening the window or changing tabs from starting an ad; only a click on a tile
    // may do that.
    OnSelectedItem(*tile, false);
    if (keepDrawn)
        _parts->weapons.Draw();
}

void InventoryWindow::OnTileClicked(InventoryItemUI& tile) {
    OnSelectedItem(tile, true);
    if (OnWeaponsTab())
        _parts->analytics.SendEvent("InventorySelected", _tiles->CurrentTab().analyticsName, tile.Id());
}

void InventoryWindow::OnSelectedItem(InventoryItemUI& tile, bool showAdAuto) {
    // Weapons are not placed, and Use does not touch the buttons for them, so they are hidden here
    // whether the tile is locked or not.
    if (OnWeaponsTab())
        _parts->actions.DisableAllUI();
    if (!tile.IsLocked())
        return Use(tile);
    if (showAdAuto && _parts->ads.IsRewardedAdReady()) {
        // The id is kept instead of the tile, which may have been rebuilt by the time the ad ends.
        // OnRewardedAdWatched looks it up again.
        _selectedRvItemId = tile.Id();
        return _parts->ads.ShowRewardedAd(
            *this, [this] { OnRewardedAdWatched(); }, "Inventory_" + tile.Id());
    }
    // Reached by a click on a locked tile with no ad ready. The tile is still selected below, with
    // its progress on show.
    if (showAdAuto)
        _parts->failedAd.Show();
    ShowAsLocked(tile);
}

void InventoryWindow::ShowAsLocked(InventoryItemUI& tile) {
    _parts->actions.DisableAllUI();
    _parts->ghost.Remove();
    _tiles->Select(tile.Id());
    _rvInfo->SetActive(true);
    _rvInfoCount->SetText(fmt::format(" {0}/{1}", tile.RvWatched(), tile.RvCost()));
}

// Expects an unlocked tile. A weapon is equipped at once, while other items only get a ghost and
// wait for the spawn button.
void InventoryWindow::Use(InventoryItemUI& tile) {
    _tiles->Select(tile.Id());
    _rvInfo->SetActive(false);
    if (OnWeaponsTab()) {
        _parts->ghost.Remove();
        _parts->weapons.Choose(tile.Id());
        (tile.Id() == WeaponChoice::NoWeapon ? RemovedWeapon : EquippedWeapon).Raise();
    } else {
        _parts->ghost.Show(_tiles->CurrentTab(), tile.Id());
        _parts->actions.ShowCurrentUI();
    }
}

void InventoryWindow::OnRewardedAdWatched() {
    InventoryItemUI* tile = _tiles->Find(_selectedRvItemId);
    if (!tile)
        return;
    // Counted before the lock is tested, so the last ad unlocks at once: with a cost of 2 and 1
    // watched, the count becomes 2 and the item is used.
    tile->AddRvCount();
    if (tile->IsLocked()) {
        ShowAsLocked(*tile);
    } else {
        Use(*tile);
        if (OnWeaponsTab())
            UnlockedWeapon.Raise(tile->Id());
    }
    // Saved in both cases, so partial progress is kept too.
    _parts->mapSave.AddInventoryRvData(tile->Id(), tile->RvWatched());
    // The window may have closed in the meantime, and Use or ShowAsLocked acts without checking
    // that.
    if (!_isOpened)
        HidePlacing();
}

bool InventoryWindow::OnWeaponsTab() const {
    return _tiles->CurrentTab().type == InventoryTabType::Weapons;
}

void InventoryWindow::HidePlacing() {
    _parts->actions.Hide();
    _parts->ghost.Remove();
}

// The single place where the mode changes: the ghost and the tile window belong to spawning, the
// crosshair to removing. Calling it again with the same value reapplies all of this, which the
// offer path relies on.
void InventoryWindow::SetRemoveMode(bool removeMode) {
    _removeMode = removeMode;
    _parts->ghost.SetVisible(!removeMode);
    _window->SetActive(!removeMode);
    if (removeMode) {
        _parts->crosshair.Show();
        _parts->actions.EnableRemoveUI();
    } else {
        _parts->crosshair.Hide();
        _parts->actions.EnableSpawnUI();
        _parts->removal.Exit();
    }
}

void InventoryWindow::SpawnSelectedItem() {
    PlacementGhost& ghost = _parts->ghost;
    if (!GhostFits()) {
        // Stops the earlier message first. Otherwise a second press 2 seconds after the first
        // would have its message hidden by the old routine 1.5 seconds later.
        _parts->coroutineRunner.StopCoroutine(_cannotSpawnMessage);
        _cannotSpawnMessage = _parts->coroutineRunner.StartCoroutine(ShowCannotSpawnMessage());
        return;
    }
    // Tested after the fit, so a bad spot is reported even during a recharge, and a failed attempt
    // starts no recharge.
    if (_parts->recharge.IsRecharging())
        return _parts->recharge.ShowRechargeUI();

    const InventoryTab& tab = _tiles->CurrentTab();
    // A copy, so the steps after spawning do not depend on what the ghost holds by then.
    const std::string id = ghost.ItemId();
    ghost.SpawnItem();
    _parts->recharge.StartRecharging();
    // Of the spawned types, only a building causes the navigation mesh to be baked again;
    // RemoveSelectedObject follows the same rule.
    if (tab.objectType == Logic::InventoryObjectType::Building)
        _parts->navMesh.BakeSurfaceAsync();
    _tiles->MarkAsTried(id);
    SpawnedObject.Raise(tab.objectType, id);
    _parts->analytics.SendEvent("InventorySpawned", tab.analyticsName, id);
}

void InventoryWindow::RemoveSelectedObject() {
    Logic::IRemovableObject* selection = _parts->removal.RemovableObject();
    if (!selection)
        return;
    // Read before Remove, after which the object should no longer be asked.
    const bool building = selection->ObjectType() == Logic::InventoryObjectType::Building;
    selection->Remove();
    _parts->removal.OnDeletedRemovableObject();
    if (building)
        _parts->navMesh.BakeSurfaceAsync();
}

engine::Routine InventoryWindow::ShowCannotSpawnMessage() {
    constexpr float ShownSeconds = 3, FadeSeconds = 0.5f;
    // A fade left from an earlier message would go on lowering the alpha that is reset to 1 on the
    // next line.
    engine::tween::Kill(*_failedSpawnInAreaMessage);
    _failedSpawnInAreaMessage->SetAlpha(1);
    _failedSpawnInAreaMessage->GetObject().SetActive(true);
    engine::tween::Fade(*_failedSpawnInAreaMessage, 0, FadeSeconds).SetDelay(ShownSeconds);
    // Waits for the delay and the fade together, 3 + 0.5 = 3.5 seconds, so the object is switched
    // off only once it is transparent.
    co_await engine::RealSeconds(ShownSeconds + FadeSeconds);
    _failedSpawnInAreaMessage->GetObject().SetActive(false);
}

} // namespace Code::UI
