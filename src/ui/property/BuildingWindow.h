#pragma once

#include "ui/elements/PictureTile.h"
#include "ui/windows/WindowBase.h"

namespace engine {
class Button;
}

namespace Code::Logic {
class IPlayerPropertyService;
}

namespace Code::Services {
class IStaticDataService;
}

namespace Code::UI {

class ISideWindowService;

/// One house's tile in the building window.
class BuildingItemUI final : public PictureTile {
public:
    void Initialize(const std::string& id, engine::Asset<engine::Sprite> icon) { SetItem(id, std::move(icon)); }
};

/// The side window in which a plot's owner chooses a house. The game never creates it.
class BuildingWindow final : public WindowBase {
public:
    BuildingWindow() : WindowBase(WindowId::Building) {}

    void Construct(Services::IStaticDataService& staticDataService,
                   Logic::IPlayerPropertyService& playerPropertyService, ISideWindowService& windowService);

    bool IsOpened() const override { return _isOpened; }
    /// Tile i stands for building i of the buildings data.
    void Initialize() override;
    void OnOpened() override;
    void OnClosed() override;

    void Describe(engine::Fields& fields) override;

private:
    void InitializeTiles();
    void UpdateBlockedPanel();
    void OnSelectedBuildingItem() { ShowActionsPanel(); }
    void ShowActionsPanel() { _applyCancelPanel->SetActive(true); }
    void HideActionsPanel() { _applyCancelPanel->SetActive(false); }
    void BuildButtonClick();
    void CancelButtonClick();
    void CloseButtonClick();

    Services::IStaticDataService* _staticDataService = nullptr;
    Logic::IPlayerPropertyService* _playerPropertyService = nullptr;
    ISideWindowService* _windowService = nullptr;
    SelectableItems _items;
    SelectorUI _selectorUI{_items};
    engine::Ref<engine::Object> _applyCancelPanel;
    engine::Ref<engine::Object> _blockedPanel;
    engine::Ref<engine::Button> _buildButton, _cancelButton, _closeButton;
    bool _isOpened = false;
};

} // namespace Code::UI
