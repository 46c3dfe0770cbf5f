/*
 * Draws the crosshair from three pieces of state: the view, the point mode and an optional hint.
 * Changes to any of them end in DrawPoint, which alone decides the point's sprite, size and
 * visibility, so the order of the calls does not matter. Colour, arm spread and the damage flash
 * are set directly on the images.
 */
#include "player/kit/hud/Crosshair.h"

#include "engine/render/Sprite.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Image.h"
#include "engine/ui/Rect.h"

namespace Gunwright {

using engine::Vec2;

namespace {

engine::Rect& RectOf(const engine::Image& image) {
    return image.GetObject().Require<engine::Rect>();
}

} // namespace

void Crosshair::SetActive(EView view) {
    _view = view;
    for (const auto& arm : _arms)
        arm->GetObject().SetActive(view == EView::Cross || view == EView::ALL);
    DrawPoint();
}

void Crosshair::SetPointSprite(EPointMode mode) {
    _mode = mode;
    DrawPoint();
}

void Crosshair::ShowHint(std::optional<EPointMode> icon) {
    // The exchange stores the new hint and compares the old one with it, so repeating the same
    // hint redraws nothing.
    if (std::exchange(_hint, icon) != icon)
        DrawPoint();
}

void Crosshair::SetColor(EColor type) {
    const engine::Color color = type == EColor::Damager ? _damagerColor : _normalColor;
    _point->SetColor(color);
    for (const auto& arm : _arms)
        arm->SetColor(color);
}

void Crosshair::UpdatePosition(float spread) {
    if (!_point->GetObject().Parent()->ActiveInHierarchy())
        return;
    const std::array<Vec2, 4> directions{{{0, 1}, {0, -1}, {-1, 0}, {1, 0}}};
    // Each arm moves half the spread from the centre: a spread of 40 puts opposite arms at 20 and
    // -20.
    for (std::size_t index = 0; index < _arms.size(); ++index)
        RectOf(*_arms[index]).SetAnchoredPosition(directions[index] * spread / 2.0f);
}

void Crosshair::ShowDamageIndicator() {
    constexpr float FadeSeconds = 0.4f;
    // A fade still running from an earlier hit would go on lowering the alpha of the restarted
    // flash, so it is ended first.
    _damageIndicator->GetEngine().GetTweens().Kill(*_damageIndicator);
    _damageIndicator->SetColor(_onDamageColor);
    engine::tween::Fade(*_damageIndicator, 0, FadeSeconds);
}

void Crosshair::Describe(engine::Fields& fields) {
    // The order must follow EPointMode, since DrawPoint uses the mode as an index into the sprites
    // loaded here.
    constexpr std::array SpriteNames{"smallPoint", "bigPoint", "cancelIcon", "handIcon",
                                     "swapIcon",   "ammoIcon", "healthIcon"};
    for (std::size_t index = 0; index < _sprites.size(); ++index)
        fields.Required(SpriteNames[index], _sprites[index]);
    fields("normalColor", _normalColor);
    fields("damagerColor", _damagerColor);
    fields("onDamageColor", _onDamageColor);
    fields.Required("point", _point);
    fields.Required("arms", _arms);
    fields.Required("damageIndicator", _damageIndicator);
}

void Crosshair::DrawPoint() {
    constexpr float SmallSize = 2, BigSize = 10, IconSize = 64;
    // A hint wins over the set mode without changing it, so clearing the hint brings the mode
    // back.
    const EPointMode mode = _hint.value_or(_mode);
    const float size = mode == EPointMode::SmallPoint ? SmallSize : mode == EPointMode::BigPoint ? BigSize : IconSize;
    _point->SetSprite(_sprites.at(static_cast<std::size_t>(mode)));
    RectOf(*_point).SetSizeDelta(Vec2(size));
    // A size of IconSize marks the icon modes, which show in every view, even OFF. The two plain
    // points need a view that includes the point.
    _point->GetObject().SetActive(size == IconSize || _view == EView::Point || _view == EView::ALL);
}

} // namespace Gunwright
