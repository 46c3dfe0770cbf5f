#pragma once

#include "engine/scene/Content.h"
#include "engine/scene/Object.h"

namespace engine {
class Image;
class Rect;
struct Sprite;
} // namespace engine

namespace Gunwright {

/// The point and the four arms in the middle of the kit's HUD.
class Crosshair {
public:
    enum class EColor { Normal, Damager };
    enum class EView { OFF, Point, Cross, ALL };
    enum class EPointMode { SmallPoint, BigPoint, Cancel, Hand, Swap, Ammo, Health };

    void SetActive(EView view);
    void SetPointSprite(EPointMode mode);
    /// Puts an icon in place of the point; with none, the point is as it was before.
    void ShowHint(std::optional<EPointMode> icon);
    void SetColor(EColor type);
    /// `spread` is the distance between opposite arms. Does nothing while the HUD is hidden.
    void UpdatePosition(float spread);
    void ShowDamageIndicator();

    void Describe(engine::Fields& fields);

private:
    void DrawPoint();

    engine::Color _normalColor;
    engine::Color _damagerColor;
    engine::Color _onDamageColor;
    /// By `EPointMode`.
    std::array<engine::Asset<engine::Sprite>, 7> _sprites;
    engine::Ref<engine::Image> _point;
    /// Up, down, left, right.
    std::array<engine::Ref<engine::Image>, 4> _arms;
    engine::Ref<engine::Image> _damageIndicator;

    EView _view = EView::ALL;
    EPointMode _mode = EPointMode::SmallPoint;
    std::optional<EPointMode> _hint;
};

} // namespace Gunwright
