#pragma once

#include "engine/scene/Content.h"
#include "engine/ui/Graphic.h"

namespace engine {

struct Sprite;

/// A rounded rectangle, or a sprite tinted by the colour.
class Image final : public Graphic {
public:
    /// How a sprite of another shape meets the rectangle.
    enum class Fit { Contain, Cover, Stretch };

    /// The look that content gives it. Lengths are canvas units.
    struct Style {
        /// Half the shorter side or more makes a pill or a circle.
        float radius = 0;
        /// Multiplies the colour at the bottom edge, fading to nothing at the top.
        Color gradient;
        Stroke border;
        /// A darker edge of this height under the face, which makes it look thick.
        float lip = 0;
        DropShadow shadow;
        Fit fit = Fit::Contain;
    };

    const Asset<Sprite>& GetSprite() const { return _sprite; }
    /// From now on the image shows sprites only: with none, it shows nothing.
    void SetSprite(Asset<Sprite> sprite);
    bool IsPicture() const { return _picture; }

    /// The part that is shown, from the left.
    float FillAmount() const { return _fill; }
    void SetFillAmount(float amount) { _fill = Clamp01(amount); }
    /// Whether it stops touches and shows in UI ray casts. Controls always do.
    bool IsSolid() const { return _solid; }
    void SetSolid(bool solid) { _solid = solid; }
    /// Without this, no mask above cuts its object or what is below it.
    bool IsMaskable() const { return _maskable; }
    void SetMaskable(bool maskable) { _maskable = maskable; }
    const Style& GetStyle() const { return _style; }

    void Describe(Fields& fields) override;

private:
    Style _style;
    Asset<Sprite> _sprite;
    float _fill = 1;
    bool _picture = false;
    bool _solid = false;
    bool _maskable = true;
};

} // namespace engine
