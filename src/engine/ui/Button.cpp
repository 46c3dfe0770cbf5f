/*
 * Gives a control its look, sound and key handling as a button. Looks and sound come from one
 * shared settings asset; pointer calls drive an optional virtual button in Input, and Click tells
 * the listeners.
 */
#include "engine/ui/Button.h"

#include "engine/audio/Audio.h"
#include "engine/input/Input.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Image.h"
#include "engine/ui/Placement.h"

namespace engine {

namespace {

struct ButtonSettings {
    Asset<Sound> sound;
    Color pressedTint;
    Color disabledTint;
    /// The part of its lip that a held button sinks by.
    float sink = 0;

    void Describe(Fields& fields) {
        fields("sound", sound);
        fields("pressedTint", pressedTint);
        fields("disabledTint", disabledTint);
        fields("sink", sink);
    }
};

Asset<ButtonSettings> SettingsOf(const Button& button) {
    return button.GetEngine().GetContent().Load<ButtonSettings>("Settings/Buttons");
}

} // namespace

// Disabled wins over pressed.
Color Button::Tint() const {
    if (!IsInteractable())
        return SettingsOf(*this)->disabledTint;
    return IsPressed() ? SettingsOf(*this)->pressedTint : Color();
}

// A lip of 8 with a `sink` of 0.5 gives 4 units; without an Image there is nothing to sink into.
float Button::Sink() const {
    const Image* face = IsPressed() && IsInteractable() ? GetObject().Get<Image>() : nullptr;
    return face ? face->GetStyle().lip * SettingsOf(*this)->sink : 0;
}

void Button::Describe(Fields& fields) {
    Control::Describe(fields);
    fields("keys", _keys);
    fields("virtualButton", _virtualButton);
    fields("silent", _silent);
}

// Whether the press counts is decided here and kept, so the release still goes through if the
// button stops being interactable meanwhile.
void Button::OnPointerDown(const Pointer&) {
    _holdsVirtualButton = !_virtualButton.empty() && IsInteractable();
    if (_holdsVirtualButton)
        GetEngine().Get<Input>().SetButton(_virtualButton, true);
}

void Button::OnPointerUp(const Pointer&) {
    if (std::exchange(_holdsVirtualButton, false))
        GetEngine().Get<Input>().SetButton(_virtualButton, false);
}

// A key acts as a finger at the button's centre. Once the button is pressed, holding the key is
// enough to keep it there.
std::optional<Vec2> Button::KeyPosition(const Input& input) const {
    // A virtual button acts on its edges, so a key that was down before the button appeared must not make any.
    const bool needsFreshKey = !_virtualButton.empty() && !IsPressed();
    if (needsFreshKey ? input.ControlKeysDown(_keys) : input.ControlKeysHeld(_keys))
        return Placement::Of(GetObject()).area.Center();
    return std::nullopt;
}

void Button::Click() {
    if (!IsActiveAndEnabled() || !IsInteractable())
        return;
    if (Audio* audio = GetEngine().Find<Audio>(); audio && !_silent)
        audio->PlayOneShot(SettingsOf(*this)->sound);
    // Comes last, so nothing here touches the button after the listeners have run.
    OnClick.Raise();
}

} // namespace engine
