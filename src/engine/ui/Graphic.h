#pragma once

#include "engine/scene/Component.h"

namespace engine {

class Tween;

/// Something drawn in its object's rectangle. Several on one object are drawn in their order.
class Graphic : public EngineComponent {
public:
    Color GetColor() const { return _color; }
    void SetColor(Color color) { _color = color; }

    void Describe(Fields& fields) override;

private:
    Color _color;
};

/// A shadow beneath a graphic, in canvas units.
struct DropShadow {
    Color color{0, 0, 0, 0};
    Vec2 offset{0, -4};
    float blur = 0;

    void Describe(Fields& fields);
};

/// A line along the edge of a graphic.
struct Stroke {
    Color color;
    float width = 0;

    void Describe(Fields& fields);
};

namespace tween {
/// `Kill(graphic)` stops these.
Tween& Fade(Graphic& graphic, float alpha, float seconds);
Tween& Tint(Graphic& graphic, Color color, float seconds);
} // namespace tween

} // namespace engine
