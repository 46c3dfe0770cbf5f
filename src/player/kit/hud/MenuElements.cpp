/*
 * Runs the pause panel and the dropdown lists for settings. The panel holds no pause state of its
 * own: each frame it is matched to the input manager, which also gets the cursor change. A
 * dropdown builds one button for each value of its enum at Start, and a click writes the value
 * straight into the shared settings.
 */
#include "player/kit/hud/MenuElements.h"

#include "engine/scene/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "player/kit/input/GWKInputManager.h"
#include "player/kit/input/GameSettings.h"

namespace Gunwright {

void MenuElements::Describe(engine::Fields& fields) {
    fields.Required("panel", _panel);
    fields.Required("resumeButton", _resumeButton);
}

void MenuElements::Start() {
    _input = GetEngine().GetScene().FindFirst<GWKInputManager>();
    Keep(_resumeButton->OnClick.Subscribe([this] {
        // Pause is a toggle, so without this test a click while the game runs would pause it.
        if (_input && _input->GameIsPaused())
            _input->Pause();
    }));
}

void MenuElements::Update() {
    // The panel's active state serves as memory of the last pause state, so the cursor calls below
    // run only when the two differ.
    if (!_input || _input->GameIsPaused() == _panel->ActiveSelf())
        return;
    _panel->SetActive(_input->GameIsPaused());
    if (_input->GameIsPaused())
        _input->UnblockCursor();
    else
        _input->BlockCursor();
}

void DropdownElement::SwitchActive() {
    _dropdownPanel->SetActive(!_dropdownPanel->ActiveSelf());
}

void DropdownElement::Describe(engine::Fields& fields) {
    fields("enumType", _enumType);
    fields.Required("dropdownButton", _dropdownButton);
    fields.Required("dropdownPanel", _dropdownPanel);
    fields.Required("m_Text", _text);
    fields.OrOwn("opener", _opener);
}

// The setting is captured by reference and written on a later click, so it must outlive the
// subscriptions. Index and name are copied for each button.
template <class Enum>
void DropdownElement::Bind(Enum& setting) {
    _text->SetText(std::string(engine::EnumName(setting)));
    // Stops at the first empty name or at the end of the table. The index becomes the enum value,
    // so the values must count up from zero without gaps.
    for (int index = 0; index < std::ssize(engine::EnumNames<Enum>) && !engine::EnumNames<Enum>[index].empty();
         ++index) {
        const std::string name(engine::EnumNames<Enum>[index]);
        engine::Object& option = GetEngine().GetScene().Instantiate(_dropdownButton, _dropdownPanel);
        option.SetName(name);
        engine::Ref(option.GetInChildren<engine::Text>())->SetText(name);
        Keep(option.Require<engine::Button>().OnClick.Subscribe([this, &setting, index, name] {
            setting = static_cast<Enum>(index);
            _text->SetText(name);
            // The option was clicked in an open panel, so switching closes it.
            SwitchActive();
        }));
    }
}

void DropdownElement::Start() {
    GameSettings& settings = GameSettings::Of(GetEngine());
    if (_enumType == EEnumType::DamageIndication)
        Bind(settings.DamageIndication);
    else
        Bind(settings.DifficultyLevel);
    Keep(_opener->OnClick.Subscribe([this] { SwitchActive(); }));
}

} // namespace Gunwright
