#pragma once

#include "engine/scene/Object.h"

namespace engine {
class Button;
class Image;
} // namespace engine

namespace Code::UI {

/// The inventory's buttons under the right thumb: spawn and rotate or remove, and the choice between the two modes.
class InventoryActionsUI final : public engine::Component {
public:
    /// What the buttons do.
    struct Handlers {
        std::function<void()> spawn, remove, rotateClockwise, rotateCounterClockwise, spawnMode, removeMode;
    };

    void InitializeButtons(Handlers handlers);
    void Show() { GetObject().SetActive(true); }
    void Hide() { GetObject().SetActive(false); }
    void EnableSpawnUI() { SetMode(true); }
    void EnableRemoveUI() { SetMode(false); }
    /// Keeps the mode for `ShowCurrentUI`.
    void DisableAllUI();
    void ShowCurrentUI();

    void Describe(engine::Fields& fields) override;

private:
    void SetMode(bool spawnMode);
    void ShowButtons(bool spawn, bool remove);

    engine::Ref<engine::Button> _spawnButton;
    engine::Ref<engine::Button> _removeButton;
    engine::Ref<engine::Button> _rotateClockwiseButton;
    engine::Ref<engine::Button> _rotateCounterClockwiseButton;
    engine::Ref<engine::Button> _spawnModeButton;
    engine::Ref<engine::Button> _removeModeButton;
    engine::Ref<engine::Object> _rotatePanel;
    engine::Ref<engine::Image> _spawnModeIcon;
    engine::Ref<engine::Image> _removeModeIcon;
    engine::Color _selectedColor;
    engine::Color _deselectedColor;
    bool _isSpawnMode = true;
};

} // namespace Code::UI
