#pragma once

#include "engine/ui/Button.h"
#include "ui/elements/UiTweens.h"

namespace Code::UI {

/// A button that shrinks under the finger, and tells one listener of each press and release.
class ButtonExtended final : public engine::Button {
public:
    /// Replaces both callbacks; either may be empty. A button that is not interactable reports releases only.
    void AddListeners(std::function<void()> onPointerDown, std::function<void()> onPointerUp);
    /// Plays a press and a release.
    void ScaleDownUp();

    void Describe(engine::Fields& fields) override;

private:
    void OnPointerDown(const engine::Pointer& pointer) override;
    void OnPointerUp(const engine::Pointer& pointer) override;

    engine::Vec3 _scaleMin{PressedButtonScale};
    std::function<void()> _onPointerDownCallback;
    std::function<void()> _onPointerUpCallback;
};

} // namespace Code::UI
