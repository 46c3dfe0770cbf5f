/*
 * Keeps a fixed set of world buttons and hands them out in order as interactions are added.
 * Cleanup returns them, while Show and Hide only place the panel and switch it on or off, so
 * hiding does not free a button. Each update puts the panel near its target, turns it to the
 * camera and scales it by distance.
 */
#include "ui/hud/InteractionsUI.h"

#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "frame/helpers/FindBy.h"
#include "ui/elements/WorldButton.h"

namespace Code::UI {

void InteractionButton::Activate(engine::Asset<engine::Sprite> icon, std::function<void()> action) {
    _icon->SetSprite(std::move(icon));
    _button->AddListener(std::move(action));
    GetObject().SetActive(true);
}

void InteractionButton::Deactivate() {
    if (_actionName)
        _actionName->SetText("");
    // Buttons are reused, so a listener left here would run together with the next action.
    _button->RemoveListeners();
    GetObject().SetActive(false);
}

void InteractionButton::Describe(engine::Fields& fields) {
    fields("_actionName", _actionName);
    fields.OrOwn("_button", _button);
    fields.Required("_icon", _icon);
}

void InteractionsUI::SetCamera(engine::Camera& camera) {
    _camera = camera;
}

void InteractionsUI::AddInteraction(Logic::CharacterInteractionType type, std::function<void()> action) {
    if (_activeButtons == _interactionButtons.size())
        return;
    const InteractionIconsData* icon = Helpers::FindBy(_iconsData, &InteractionIconsData::Type, type);
    // A type without an entry in the icon data still gets a working button, with a null sprite.
    _interactionButtons[_activeButtons++]->Activate(icon ? icon->Icon : nullptr, std::move(action));
}

void InteractionsUI::Cleanup() {
    while (_activeButtons > 0)
        _interactionButtons[--_activeButtons]->Deactivate();
}

void InteractionsUI::Hide() {
    _targetPoint = nullptr;
    GetObject().SetActive(false);
}

void InteractionsUI::Show(engine::Object& point) {
    _targetPoint = point;
    // Places the panel before it becomes visible, so that it does not first appear at its former
    // position.
    Update();
    GetObject().SetActive(true);
}

void InteractionsUI::Describe(engine::Fields& fields) {
    fields.Required("_interactionButtons", _interactionButtons);
    fields("_iconsData", _iconsData);
}

void InteractionsUI::InteractionIconsData::Describe(engine::Fields& fields) {
    fields.Required("Type", Type);
    fields.Required("Icon", Icon);
}

void InteractionsUI::Awake() {
    GetObject().KeepAcrossLoads();
}

void InteractionsUI::Update() {
    constexpr float TowardsCamera = 1.5f;
    if (!_camera)
        return;
    const engine::Vec3 eye = _camera->GetObject().Position();
    if (_targetPoint) {
        const engine::Vec3 point = _targetPoint->Position();
        // With the eye at (0, 0, 0) and the point at (0, 0, 10), the panel goes to (0, 0, 8.5) and
        // is then scaled to 8.5. The scale is taken last because it depends on this position.
        GetObject().SetPosition(point + engine::Normalized(eye - point) * TowardsCamera);
    }
    GetObject().LookAt(eye);
    // A pedestrian may stand anywhere from right by the camera to far ahead, and the buttons must suit a finger.
    GetObject().SetLocalScale(engine::Vec3(glm::distance(eye, GetObject().Position())));
}

} // namespace Code::UI
