#pragma once

#include "engine/scene/Component.h"

#include <optional>

namespace engine {

class Input;

/// A finger on a control.
struct Pointer {
    /// In the control's own rectangle: canvas units from its pivot.
    Vec2 position;
    /// At pointer-up: the finger was lifted, over the control, and so not canceled or taken away from it.
    bool isClick = false;
};

/// Something that takes one finger at a time, anywhere in its rectangle or on a solid image below its object. Every
/// pointer-down is followed by a pointer-up, at the latest when the control is hidden.
class Control : public EngineComponent {
public:
    bool Interactable() const { return _interactable; }
    void SetInteractable(bool interactable) { _interactable = interactable; }
    /// Its own flag, and those of the canvas groups above it.
    bool IsInteractable() const;
    bool IsPressed() const { return _pressed; }
    /// Gives it its pointer-up now, without a click. The finger does nothing more until it is lifted.
    void Release();

    void Describe(Fields& fields) override;

protected:
    /// These are also called on a control that is not interactable.
    virtual void OnPointerDown(const Pointer&) {}
    /// In every further frame of the press.
    virtual void OnDrag(const Pointer&) {}
    virtual void OnPointerUp(const Pointer&) {}
    /// Where the keys that are held put a finger; nothing when none is held.
    virtual std::optional<Vec2> KeyPosition(const Input&) const { return std::nullopt; }
    /// Whether it keeps a finger that moves, which a scroll view around it would take otherwise.
    virtual bool KeepsDrags() const { return true; }

    /// An override must call these.
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class Ui;

    bool _interactable = true;
    bool _pressed = false;
};

} // namespace engine
