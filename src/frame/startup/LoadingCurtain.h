#pragma once

#include "engine/scene/Object.h"

namespace engine {
class CanvasGroup;
}

namespace Code::Infrastructure {

/// Covers the screen while a scene loads.
class LoadingCurtain final : public engine::Component {
public:
    void Show();
    /// Fades it out.
    void Hide();

    void Describe(engine::Fields& fields) override;

private:
    void Awake() override;
    engine::Routine FadeOut();

    engine::Ref<engine::CanvasGroup> _curtain;
    engine::Ref<engine::Object> _loadingIcon;
};

} // namespace Code::Infrastructure
