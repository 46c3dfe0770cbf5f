#pragma once

#include "engine/scene/Component.h"

namespace engine {
class SpriteRenderer;
}

namespace Code::Logic {

/// The strip of arrows that shows which way a building's ghost faces.
class FacingArrows final : public engine::Component {
public:
    static constexpr float ArrowWidth = 1.28f;

    void ShowArrows(engine::Vec3 position, float buildingWidth);
    void SetGreenColor();
    void SetRedColor();

    void Describe(engine::Fields& fields) override;

private:
    engine::Ref<engine::SpriteRenderer> _spriteRenderer;
    engine::Color _greenColor;
    engine::Color _redColor;
};

} // namespace Code::Logic
