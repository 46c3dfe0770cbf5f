#pragma once

#include "ui/inventory/IInventory.h"
#include "ui/inventory/InventoryTabType.h"
#include "ui/windows/WindowBase.h"
#include "world/spawning/InventoryObjectType.h"

namespace engine {
class Button;
class CanvasGroup;
class Text;
} // namespace engine

namespace Code::Infrastructure {
class ICoroutineRunner;
}

namespace Code::Logic {
class IBakingNavMeshService;
class IWeaponModeService;
} // namespace Code::Logic

namespace Code::Services {
class IAdsService;
class IAnalyticsService;
class IIndicatorsService;
class IInventorySpawningService;
class ISavePersistentObjectsService;
class IStaticDataService;
} // namespace Code::Services

namespace Code::UI {

class ICrosshair;
class IFailedAdUI;
class InventoryActionsUI;
class InventoryItemUI;
class InventoryTiles;
class ISideWindowService;
class IUIFactory;
class JumpButton;
class OpenCloseWindowButton;

/// The side window from which the player unlocks, places and removes things, and chooses his weapon.
class InventoryWindow final : public WindowBase, public IInventory {
public:
    /// What it works with. All of it lives as long as the application.
    struct Dependencies {
        Services::IStaticDataService& staticData;
        Services::IInventorySpawningService& spawning;
        IUIFactory& uiFactory;
        ISideWindowService& sideWindows;
        Infrastructure::ICoroutineRunner& coroutineRunner;
        Logic::IBakingNavMeshService& navMesh;
        InventoryActionsUI& actions;
        JumpButton& jumpButton;
        Services::IAdsService& ads;
        Logic::IWeaponModeService& weaponMode;
        ICrosshair& crosshair;
        Services::ISavePersistentObjectsService& mapSave;
        IFailedAdUI& failedAd;
        Services::IAnalyticsService& analytics;
        Services::IIndicatorsService& indicators;
        OpenCloseWindowButton& inventoryButton;
    };

    /// With the item's id.
    static inline engine::Event<Logic::InventoryObjectType, const std::string&> SpawnedObject;
    engine::Event<> EquippedWeapon;
    engine::Event<> RemovedWeapon;

    InventoryWindow();
    ~InventoryWindow() override;

    void Construct(const Dependencies& dependencies);
    void Initialize() override;
    void InitializeItems() override;
    void OnOpened() override;
    void OnClosed() override;

    /// At the start of a map.
    void EquipDefaultWeapon(const std::string& id);
    void OnSelectedWeaponFromOffer(const std::string& id) override;

    bool IsOpened() const override { return _isOpened; }
    engine::Object& InventoryObject() const override { return GetObject(); }
    /// Null unless an unlocked item that can be placed is selected.
    engine::Object* Ghost() const;
    bool GhostFits() const;

    void Describe(engine::Fields& fields) override;

private:
    /// The dependencies, and the helpers that are made from them.
    struct Parts;

    void OnEnable() override;
    void Update() override;
    void Close();

    void SwitchTab(InventoryTabType tab);
    void SelectFirstTile();
    void OnTileClicked(InventoryItemUI& tile);
    void OnSelectedItem(InventoryItemUI& tile, bool showAdAuto);
    void ShowAsLocked(InventoryItemUI& tile);
    void Use(InventoryItemUI& tile);
    void OnRewardedAdWatched();
    bool OnWeaponsTab() const;
    void HidePlacing();

    void SetRemoveMode(bool removeMode);
    void SpawnSelectedItem();
    void RemoveSelectedObject();
    engine::Routine ShowCannotSpawnMessage();

    engine::Ref<engine::Object> _window;
    engine::Ref<InventoryTiles> _tiles;
    engine::Ref<engine::Object> _rechargeUI;
    engine::Ref<engine::Text> _rechargeTimeDisplay;
    engine::Ref<engine::CanvasGroup> _failedSpawnInAreaMessage;
    engine::Ref<engine::Object> _rvInfo;
    engine::Ref<engine::Text> _rvInfoCount;
    engine::Ref<engine::Button> _closeButton;

    std::unique_ptr<Parts> _parts;
    engine::RoutineHandle _cannotSpawnMessage;
    /// The item that the ad on screen is for.
    std::string _selectedRvItemId;
    bool _removeMode = false;
    bool _isOpened = false;
};

} // namespace Code::UI
