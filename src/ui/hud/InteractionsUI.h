#pragma once

#include "actors/interactions/Interactable.h"
#include "engine/scene/Component.h"
#include "engine/scene/Content.h"

namespace engine {
class Camera;
class Image;
class Text;
struct Sprite;
} // namespace engine

namespace Code::UI {

class WorldButton;

/// One of the buttons that float beside a pedestrian. While it is not in use it is hidden.
class InteractionButton final : public engine::Component {
public:
    void Activate(engine::Asset<engine::Sprite> icon, std::function<void()> action);
    void Deactivate();

    /// "_button" defaults to the component on the object itself.
    void Describe(engine::Fields& fields) override;

private:
    /// Optional.
    engine::Ref<engine::Text> _actionName;
    engine::Ref<WorldButton> _button;
    engine::Ref<engine::Image> _icon;
};

/// The buttons for whatever the player has walked up to.
class IInteractionsUI {
public:
    virtual ~IInteractionsUI() = default;

    virtual void SetCamera(engine::Camera& camera) = 0;
    /// Ignored when every button is in use.
    virtual void AddInteraction(Logic::CharacterInteractionType type, std::function<void()> action) = 0;
    /// Frees every button.
    virtual void Cleanup() = 0;
    virtual void Hide() = 0;
    virtual void Show(engine::Object& point) = 0;
};

/// A panel in the world, which floats between its point and the camera. It outlives the maps.
class InteractionsUI final : public engine::Component, public IInteractionsUI {
public:
    void SetCamera(engine::Camera& camera) override;
    void AddInteraction(Logic::CharacterInteractionType type, std::function<void()> action) override;
    void Cleanup() override;
    void Hide() override;
    void Show(engine::Object& point) override;

    void Describe(engine::Fields& fields) override;

private:
    struct InteractionIconsData {
        Logic::CharacterInteractionType Type = Logic::CharacterInteractionType::None;
        engine::Asset<engine::Sprite> Icon;

        void Describe(engine::Fields& fields);
    };

    void Awake() override;
    void Update() override;

    /// The first `_activeButtons` of them are in use.
    std::vector<engine::Ref<InteractionButton>> _interactionButtons;
    std::size_t _activeButtons = 0;
    std::vector<InteractionIconsData> _iconsData;
    engine::Ref<engine::Camera> _camera;
    engine::Ref<engine::Object> _targetPoint;
};

} // namespace Code::UI
