#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Button;
class Image;
class Text;
} // namespace engine

namespace sdk {

/// The full-screen card that stands for an ad. It holds game time while it counts down, and can be closed early. Its
/// count stands still while the app is paused or has lost the focus.
class AdCard final : public engine::Component {
public:
    /// Calls `onEnd` once, as the card goes, with whether it was watched to its end.
    void Play(std::function<void(bool completed)> onEnd) { _onEnd = std::move(onEnd); }

    void Describe(engine::Fields& fields) override;

private:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void ShowTimeLeft();
    void End(bool completed);

    engine::Ref<engine::Button> _closeButton;
    engine::Ref<engine::Text> _countdown;
    engine::Ref<engine::Image> _progress;
    float _seconds = 3;
    float _elapsed = 0;
    std::function<void(bool)> _onEnd;
};

} // namespace sdk
