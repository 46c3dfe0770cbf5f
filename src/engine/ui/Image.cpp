/*
 * Sets an image's sprite and look, and keeps a flag that tells a picture without a sprite from a
 * plain rectangle.
 */
#include "engine/ui/Image.h"

#include "engine/render/Sprite.h"
#include "engine/scene/Fields.h"

namespace engine {

void Image::SetSprite(Asset<Sprite> sprite) {
    _sprite = std::move(sprite);
    _picture = true;
}

void Image::Describe(Fields& fields) {
    Graphic::Describe(fields);
    fields("radius", _style.radius);
    fields("gradient", _style.gradient);
    fields("border", _style.border);
    fields("lip", _style.lip);
    fields("shadow", _style.shadow);
    fields("fit", _style.fit);
    fields("fill", _fill);
    fields("solid", _solid);
    fields("sprite", _sprite);
    // Has to come between the two fields: the sprite decides the flag first, then content may
    // state it.
    _picture = _sprite != nullptr;
    fields("picture", _picture);
}

} // namespace engine
