#pragma once

#include "engine/ui/Text.h"

#include <functional>

namespace engine {

/// A text broken into lines, sized and aligned within a rectangle.
struct TextLayout {
    struct Letter {
        char32_t code;
        /// On the baseline.
        Vec2 pen;
    };
    /// A character's width in ems.
    using Advance = std::function<float(char32_t)>;

    TextLayout(const std::string& text, const Text::Style& style, const Area& area, const Advance& advance);

    float size = 0;
    std::vector<Letter> letters;
};

} // namespace engine
