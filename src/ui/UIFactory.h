#pragma once

#include "ui/elements/SelectorUI.h"
#include "ui/inventory/InventoryTabType.h"
#include "ui/windows/WindowId.h"

namespace Code::Infrastructure {
class IAssetProvider;
}
namespace Code::Logic {
class Health;
}
namespace Code::Services {
class IPersistentDataService;
class IStaticDataService;
} // namespace Code::Services

namespace Code::UI {

class FlyingRewardEffect;
class IAdTimerPopup;
class ICrosshair;
class IHealthBarUI;
class IndicatorUI;
class InventoryWindow;
class LSideWindowsUIRoot;
class QuestInfoUI;
class QuestsWindow;

/// Makes every piece of UI that is created while the game runs.
class IUIFactory {
public:
    virtual ~IUIFactory() = default;

    /// One tile for each map, in their order.
    virtual SelectableItems CreateMenuMapItems(engine::Object& parent) = 0;
    /// One tile for each map that has been saved.
    virtual SelectableItems CreateMenuSaveItems(engine::Object& parent) = 0;

    /// Null when its template is of another kind.
    virtual InventoryWindow* CreateInventoryWindow() = 0;
    virtual QuestsWindow* CreateQuestsWindow() = 0;
    virtual std::vector<engine::Ref<QuestInfoUI>> CreateQuestsInfoItems(engine::Object& parent) = 0;
    virtual FlyingRewardEffect& CreateFlyingMoneyEffect(engine::Object& parent) = 0;
    /// One tile for each item of the tab that the active map offers, with the ads watched for it in a loaded save.
    virtual SelectableItems CreateInventoryItems(InventoryTabType tab, engine::Object& parent) = 0;

    virtual IHealthBarUI& CreateHealthBar(Logic::Health& health, engine::Object& parent) = 0;
    virtual ICrosshair& CreateCrosshair() = 0;
    virtual IndicatorUI& CreateIndicatorUI(engine::Object& parent) = 0;
    virtual IAdTimerPopup& CreateAdTimerPopup(engine::Object& parent) = 0;
};

/// Makes them from their templates, and fills the tiles from the static data and the saves.
class UIFactory final : public IUIFactory {
public:
    UIFactory(Infrastructure::IAssetProvider& assets, Services::IStaticDataService& staticData,
              LSideWindowsUIRoot& rSideWindowsUIRoot, Services::IPersistentDataService& persistentDataService);

    SelectableItems CreateMenuMapItems(engine::Object& parent) override;
    SelectableItems CreateMenuSaveItems(engine::Object& parent) override;

    InventoryWindow* CreateInventoryWindow() override;
    QuestsWindow* CreateQuestsWindow() override;
    std::vector<engine::Ref<QuestInfoUI>> CreateQuestsInfoItems(engine::Object& parent) override;
    FlyingRewardEffect& CreateFlyingMoneyEffect(engine::Object& parent) override;
    SelectableItems CreateInventoryItems(InventoryTabType tab, engine::Object& parent) override;

    IHealthBarUI& CreateHealthBar(Logic::Health& health, engine::Object& parent) override;
    ICrosshair& CreateCrosshair() override;
    IndicatorUI& CreateIndicatorUI(engine::Object& parent) override;
    IAdTimerPopup& CreateAdTimerPopup(engine::Object& parent) override;

private:
    template <class Window>
    Window* CreateWindow(WindowId id);

    Infrastructure::IAssetProvider& _assets;
    Services::IStaticDataService& _staticData;
    engine::Ref<engine::Object> _rSideWindowsUIRoot;
    Services::IPersistentDataService& _persistentDataService;
};

} // namespace Code::UI
