#include "engine/render/overlay/Fonts.h"

#include "engine/core/Log.h"
#include "engine/core/Names.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_MODULE_H

#include <fstream>

namespace engine {

namespace {

constexpr auto TextFontPattern = "/usr/share/fonts/opentype/inter/Inter-{}.otf";
constexpr auto FallbackFont = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";
constexpr auto IconFont = "/usr/share/fonts/truetype/material-design-icons-iconfont/MaterialIcons-Regular.ttf";
constexpr auto IconNames = "/usr/share/fonts-material-design-icons-iconfont/scss/_variables.scss";

constexpr int AtlasPixels = 2048;
constexpr int TextEmPixels = 64;
constexpr int IconEmPixels = 96;
/// How far the field reaches on each side of an outline.
constexpr int SpreadPixels = 10;
constexpr float UnitsPerPixel = 64;
/// The heavy weights' own space is so narrow that outlined words run together.
constexpr float SpaceEms = 0.28f;

/// The lines that matter read `"name": hexadecimal,`.
std::unordered_map<std::string, char32_t> ReadIconCodes() {
    std::ifstream file(IconNames);
    if (!file)
        throw std::runtime_error(fmt::format("Cannot read the icon names in {}", IconNames));
    std::unordered_map<std::string, char32_t> codes;
    for (std::string line; std::getline(file, line);) {
        char name[64];
        unsigned code = 0;
        if (std::sscanf(line.c_str(), " \"%63[^\"]\": %x", name, &code) == 2)
            codes.emplace(name, code);
    }
    return codes;
}

} // namespace

Fonts::Fonts() : _atlas(glm::ivec2(AtlasPixels), GL_R8) {
    FT_Library library = nullptr;
    if (FT_Init_FreeType(&library))
        throw std::runtime_error("Cannot start FreeType");
    _library.reset(library, FT_Done_FreeType);
    FT_Property_Set(library, "bsdf", "spread", &SpreadPixels);
}

const Glyph& Fonts::Character(FontWeight weight, char32_t code) {
    constexpr int CodeBits = 24;
    const std::uint32_t key = static_cast<std::uint32_t>(weight) << CodeBits | code;
    if (const auto found = _characters.find(key); found != _characters.end())
        return found->second;
    FT_Face face = Face(fmt::format(TextFontPattern, EnumName(weight)));
    if (FT_Get_Char_Index(face, code) == 0)
        face = Face(FallbackFont);
    Glyph& glyph = _characters[key] = Render(face, code, TextEmPixels);
    if (code == ' ')
        glyph.advance = SpaceEms;
    return glyph;
}

const Glyph& Fonts::Icon(const std::string& name) {
    if (const auto found = _icons.find(name); found != _icons.end())
        return found->second;
    if (_iconCodes.empty())
        _iconCodes = ReadIconCodes();
    const bool known = _iconCodes.contains(name);
    if (!known)
        log::Error("The icon font has no icon called \"{}\"", name);
    return _icons[name] = Render(Face(IconFont), _iconCodes.at(known ? name : "help"), IconEmPixels);
}

void Fonts::MakeRoom() {
    if (!std::exchange(_full, false))
        return;
    _characters.clear();
    _icons.clear();
    _pen = {};
    _rowHeight = 0;
}

FT_Face Fonts::Face(const std::string& file) {
    FT_Face& face = _faces[file];
    if (!face && FT_New_Face(_library.get(), file.c_str(), 0, &face))
        throw std::runtime_error("Cannot read the font " + file);
    return face;
}

Glyph Fonts::Render(FT_Face face, char32_t code, int emPixels) {
    FT_Set_Pixel_Sizes(face, 0, emPixels);
    if (FT_Load_Char(face, code, FT_LOAD_NO_HINTING | FT_LOAD_RENDER))
        return {};
    const FT_GlyphSlot slot = face->glyph;
    const float em = static_cast<float>(emPixels);
    Glyph glyph{static_cast<float>(slot->advance.x) / UnitsPerPixel / em};
    // The field is made from the bitmap: the one made from the outline is slower, and breaks where contours overlap.
    if (slot->bitmap.rows == 0 || FT_Render_Glyph(slot, FT_RENDER_MODE_SDF))
        return glyph;

    const glm::ivec2 size(slot->bitmap.width, slot->bitmap.rows);
    if (_pen.x + size.x > AtlasPixels)
        _pen = {0, _pen.y + std::exchange(_rowHeight, 0)};
    if (_pen.y + size.y > AtlasPixels) {
        _full = true;
        return glyph;
    }
    _atlas.Write(_pen, size, GL_RED, slot->bitmap.buffer);

    // Half a pixel in, so that no neighbour is sampled. The bitmap's top row comes first.
    const Vec2 corner(slot->bitmap_left, slot->bitmap_top - size.y);
    const Area bounds = Area{corner, corner + Vec2(size)}.Grown(-0.5f);
    const Area texels = Area{_pen, _pen + size}.Grown(-0.5f);
    glyph.bounds = {bounds.min / em, bounds.max / em};
    glyph.uv = {texels.At({0, 1}) / float(AtlasPixels), texels.At({1, 0}) / float(AtlasPixels)};
    glyph.range = 2 * SpreadPixels / em;
    _pen.x += size.x;
    _rowHeight = glm::max(_rowHeight, size.y);
    return glyph;
}

} // namespace engine
