#pragma once

#include "ui/elements/UiTweens.h"

namespace Code::UI {

/// A button in the 3D world, pressed by the input service. Its object needs a solid image on the WorldUI layer.
/// However quick the tap, it shrinks all the way before it grows back.
class WorldButton final : public engine::Component {
public:
    void IsPointerDown();
    void IsPointerUp(bool click);
    void AddListener(std::function<void()> listener) { _listeners += _onClick.Subscribe(std::move(listener)); }
    void RemoveListeners() { _listeners.Clear(); }
    /// Plays a press and a release.
    void ScaleDownUp() { ScaleDown().SetLoops(2, engine::LoopType::Yoyo); }

    void Describe(engine::Fields& fields) override;

private:
    engine::Tween& ScaleDown();
    void ScaleBack();

    engine::Vec3 _scaleMin{PressedButtonScale};
    engine::Event<> _onClick;
    engine::Subscriptions _listeners;
    bool _isPressed = false;
    bool _scalingDown = false;
};

} // namespace Code::UI
