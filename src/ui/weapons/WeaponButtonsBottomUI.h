#pragma once

#include "engine/scene/Object.h"
#include "player/gravitygun/GGunModeService.h"
#include "world/maps/MapCleanupService.h"

namespace Code::Logic {
class IPlayerDeathService;
class IWeaponsDataService;
} // namespace Code::Logic

namespace Code::Services {
class IAdsService;
class IAnalyticsService;
class ISavePersistentObjectsService;
} // namespace Code::Services

namespace Code::UI {

class ButtonExtended;
class IGravityGunUI;
class InventoryWindow;
class ISideWindowService;
class IWeaponUI;
class WeaponBottomButton;

/// The weapon bar: the gun, and one of the two gravity guns. The pushing one costs an ad in each map.
class WeaponButtonsBottomUI final : public engine::Component, public Services::ICleanable {
public:
    /// The pushing gravity gun was unlocked by the bar's own ad.
    static inline engine::Event<> UnlockedGGunRV;

    void Construct(IWeaponUI& weaponUI, IGravityGunUI& gravityGunUI, InventoryWindow& inventoryWindow,
                   Services::IAdsService& adsService, Logic::IWeaponsDataService& weaponsDataService,
                   Services::IAnalyticsService& analyticsService, ISideWindowService& sideWindowService,
                   Logic::IPlayerDeathService& playerDeathService);
    /// For each map, once its record is loaded.
    void Initialize(Services::ISavePersistentObjectsService& savePersistentObjectsService);
    /// Gives the player the default pistol, put away.
    void SetupWeaponAtStart();

    void Show() { _content->SetActive(true); }
    void Hide() { _content->SetActive(false); }
    void Cleanup() override;

    void Describe(engine::Fields& fields) override;

private:
    void OnEnable() override;

    void FollowInventory();
    void OnWeaponSelected();
    void OnGGunSelected();
    WeaponBottomButton& CurrentGGunButton() const;
    void DeselectGGunButtons();
    void SwitchGGunButtons();
    void OnRVClickedGgun();
    void GetRewardGGun();
    void UnlockPushingGGun();
    std::string GravityGunId() const;
    engine::Routine ReenableGGun();

    engine::Ref<engine::Object> _content;
    engine::Ref<ButtonExtended> _switchGGunButtons;
    engine::Ref<WeaponBottomButton> _weaponButton;
    engine::Ref<WeaponBottomButton> _ggunPushButton;
    engine::Ref<WeaponBottomButton> _ggunSimpleButton;

    engine::Ref<IWeaponUI> _weaponUI;
    engine::Ref<IGravityGunUI> _gravityGunUI;
    engine::Ref<InventoryWindow> _inventoryWindow;
    ISideWindowService* _sideWindowService = nullptr;
    Services::IAdsService* _adsService = nullptr;
    Logic::IWeaponsDataService* _weaponsDataService = nullptr;
    Services::ISavePersistentObjectsService* _savePersistentObjectsService = nullptr;
    Services::IAnalyticsService* _analyticsService = nullptr;
    bool _playerIsDead = false;
    Logic::GravityGunType _currentGravityGunType = Logic::GravityGunType::Pushing;
};

} // namespace Code::UI
