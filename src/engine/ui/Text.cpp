/*
 * Reads a text's content and style from its fields on top of those of Graphic, and fails if either
 * size is 0 or less.
 */
#include "engine/ui/Text.h"

#include "engine/scene/Fields.h"

namespace engine {

void Text::Describe(Fields& fields) {
    Graphic::Describe(fields);
    fields("text", _text);
    fields("size", _style.size);
    fields("minSize", _style.minSize);
    fields("weight", _style.weight);
    fields("align", _style.align);
    fields("wrap", _style.wrap);
    fields("outline", _style.outline);
    fields("shadow", _style.shadow);
    if (_style.size <= 0 || _style.minSize <= 0)
        fields.Fail("a text's size must be above 0");
}

} // namespace engine
