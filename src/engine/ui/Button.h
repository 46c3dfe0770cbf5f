#pragma once

#include "engine/input/Key.h"
#include "engine/ui/Control.h"

namespace engine {

/// Clicks when a finger that began on it is lifted over it. "Settings/Buttons" says how all buttons sound, and how
/// they look while held or not interactable.
class Button : public Control {
public:
    /// Raised after the pointer-up.
    Event<> OnClick;

    /// Multiplies the colours at and below its object.
    Color Tint() const;
    /// How far it is drawn lower just now, in canvas units: into the lip of its image.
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
    bool _silent = false;
    bool _holdsVirtualButton = false;
};

} // namespace engine
