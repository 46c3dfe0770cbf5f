#pragma once

#include "engine/input/Key.h"
#include "engine/scene/Content.h"
#include "engine/ui/Control.h"

namespace engine {

class Sound;

/// Clicks when a finger that began on it is lifted over it. It is drawn darker while held, and pale while it is not
/// interactable.
class Button : public Control {
public:
    /// Raised after the pointer-up.
    Event<> OnClick;

    /// Multiplies the colours at and below its object.
    Color Tint() const;
    /// How far it is drawn lower just now, in canvas units.
    float Sink() const;

    void Describe(Fields& fields) override;

protected:
    /// An override must call these.
    void OnPointerDown(const Pointer& pointer) override;
    void OnPointerUp(const Pointer& pointer) override;

private:
    friend class Ui;

    std::optional<Vec2> KeyPosition(const Input& input) const override;
    bool KeepsDrags() const override { return false; }
    void Click();

    KeySet _keys;
    std::string _virtualButton;
    Asset<Sound> _sound;
    Color _pressedTint{0.86f, 0.86f, 0.86f, 1};
    Color _disabledTint{0.8f, 0.8f, 0.8f, 0.55f};
    float _sink = 0;
    bool _holdsVirtualButton = false;
};

} // namespace engine
