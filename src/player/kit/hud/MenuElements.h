#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Content.h"

namespace engine {
class Button;
class Text;
} // namespace engine

namespace Gunwright {

class GWKInputManager;

/// The kit's pause menu, which shows and frees the cursor for as long as the kit is paused.
class MenuElements final : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

private:
    void Start() override;
    void Update() override;

    engine::Ref<engine::Object> _panel;
    engine::Ref<engine::Button> _resumeButton;
    engine::Ref<GWKInputManager> _input;
};

/// A list of the values of one setting, which a button on the same object opens.
class DropdownElement final : public engine::Component {
public:
    enum class EEnumType { DamageIndication, DifficultyLevel };

    void SwitchActive();

    void Describe(engine::Fields& fields) override;

private:
    void Start() override;

    template <class Enum>
    void Bind(Enum& setting);

    EEnumType _enumType = EEnumType::DamageIndication;
    engine::Template _dropdownButton;
    engine::Ref<engine::Object> _dropdownPanel;
    engine::Ref<engine::Text> _text;
    engine::Ref<engine::Button> _opener;
};

} // namespace Gunwright
