/*
 * Breaks a text into lines, shrinks them until they fit the area, and places every letter on its
 * baseline. Widths are measured in ems, so `TakeLine` and `BlockSize` do not depend on the font
 * size; the constructor multiplies by `size` when it compares and places. Lines are views into the
 * decoded text and must not outlive the constructor.
 */
#include "engine/render/overlay/TextLayout.h"

#include <utf8.h>

namespace engine {

namespace {

// In ems.
constexpr float LineHeight = 1.25f;
constexpr float CapitalHeight = 0.727f;

constexpr float ShrinkStep = 0.95f;
/// From here on, scripts are written without spaces and break anywhere.
constexpr char32_t FirstIdeograph = 0x2E80;

struct Line {
    std::u32string_view text;
    float width = 0;
};

/// Takes one line off the front. A word that is wider than the line stays whole.
Line TakeLine(std::u32string_view& rest, float maxWidth, const TextLayout::Advance& advance) {
    Line upToBreak;
    float width = 0;
    std::size_t end = 0;
    for (; end < rest.size() && rest[end] != '\n'; ++end) {
        if (rest[end] == ' ' || rest[end] >= FirstIdeograph)
            upToBreak = {rest.substr(0, end), width};
        width += advance(rest[end]);
        // With a limit of 5 and characters 1 wide, "abc def" overflows at 'e'. The line is then
        // "abc", the rest "def", and the space between belongs to neither.
        if (width > maxWidth && !upToBreak.text.empty()) {
            rest.remove_prefix(upToBreak.text.size());
            rest.remove_prefix(std::min(rest.find_first_not_of(' '), rest.size()));
            return upToBreak;
        }
    }
    const Line line{rest.substr(0, end), width};
    rest.remove_prefix(std::min(end + 1, rest.size()));
    return line;
}

Vec2 BlockSize(const std::vector<Line>& lines) {
    float width = 0;
    for (const Line& line : lines)
        width = glm::max(width, line.width);
    return {width, 1 + (static_cast<float>(lines.size()) - 1) * LineHeight};
}

} // namespace

TextLayout::TextLayout(const std::string& text, const Text::Style& style, const Area& area, const Advance& advance) {
    const std::u32string codes = utf8::utf8to32(utf8::replace_invalid(text));
    // An area without extent in a direction sets no limit there.
    const Vec2 room = glm::mix(Vec2(Infinity), area.Size(), glm::greaterThan(area.Size(), Vec2(0)));

    std::vector<Line> lines;
    for (size = style.size;; size = glm::max(size * ShrinkStep, style.minSize)) {
        lines.clear();
        for (std::u32string_view rest = codes; !rest.empty();)
            lines.push_back(TakeLine(rest, style.wrap ? room.x / size : Infinity, advance));
        // At the minimum size the lines are taken even if they overflow. From 40 with a minimum of
        // 37, the sizes tried are at most 40, 38 and 37.
        if (size <= style.minSize || glm::all(glm::lessThanEqual(BlockSize(lines) * size, room)))
            break;
    }

    const Vec2 align = style.align.fraction;
    const float top = area.At(align).y + BlockSize(lines).y * size * (1 - align.y);
    // Centres the capitals in the first line's em: 0.1365 em stays free above them and below the
    // baseline.
    float baseline = top - (1 + CapitalHeight) / 2 * size;
    for (const Line& line : lines) {
        float x = area.At(align).x - line.width * size * align.x;
        for (const char32_t code : line.text) {
            letters.push_back({code, {x, baseline}});
            x += advance(code) * size;
        }
        baseline -= LineHeight * size;
    }
}

} // namespace engine
