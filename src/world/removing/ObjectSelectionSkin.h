#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Renderer;
}

namespace Code::Logic {

/// Tints an object red while remove mode has it selected.
class ObjectSelectionSkin final : public engine::Component {
public:
    /// Notes the renderers that belong to the object now, so that what is hung on it later keeps its look.
    void Initialize();
    void ChangeSkinToRed();
    void ChangeSkinToDefault();

private:
    struct Part {
        engine::Ref<engine::Renderer> renderer;
        std::vector<engine::Color> colors;
    };

    void Awake() override { Initialize(); }
    void Tint(const std::function<engine::Color(engine::Color collected)>& colorFor);

    std::vector<Part> _parts;
};

} // namespace Code::Logic
