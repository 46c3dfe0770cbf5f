/*
 * Reads the colour, shadow and stroke settings of drawn things from content, and starts the tweens
 * that change a graphic's colour over time.
 */
#include "engine/ui/Graphic.h"

#include "engine/scene/Engine.h"
#include "engine/scene/Fields.h"

namespace engine {

void Graphic::Describe(Fields& fields) {
    fields("color", _color);
}

void DropShadow::Describe(Fields& fields) {
    fields.Required("color", color);
    fields("offset", offset);
    fields("blur", blur);
}

void Stroke::Describe(Fields& fields) {
    fields("color", color);
    fields("width", width);
}

Tween& tween::Fade(Graphic& graphic, float alpha, float seconds) {
    // Each step reads the current colour and replaces only its alpha, so a red, green or blue set
    // meanwhile is kept.
    return graphic.GetEngine().GetTweens().To(
        graphic, [&graphic] { return graphic.GetColor().a; },
        [&graphic](float value) { graphic.SetColor(graphic.GetColor().WithAlpha(Clamp01(value))); }, alpha, seconds);
}

Tween& tween::Tint(Graphic& graphic, Color color, float seconds) {
    // The start colour is read when this outer function is called, not when `Tint` is.
    return graphic.GetEngine().GetTweens().Start(graphic, seconds, [&graphic, color]() -> Tween::Apply {
        return [&graphic, color, start = graphic.GetColor()](float t) { graphic.SetColor(Lerp(start, color, t)); };
    });
}

} // namespace engine
