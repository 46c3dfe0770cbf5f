#pragma once

#include "engine/render/gl/Gl.h"
#include "engine/ui/Text.h"

#include <map>
#include <unordered_map>

struct FT_LibraryRec_;
struct FT_FaceRec_;

namespace engine {

/// One character or icon in the atlas. Lengths are in ems, from the pen on the baseline.
struct Glyph {
    float advance = 0;
    Area bounds;
    Area uv;
    /// The distance that the atlas's values span from 0 to 1, with the outline at a half.
    float range = 0;
};

/// The text and icon fonts, as distance fields in one texture that fills as glyphs are asked for.
class Fonts {
public:
    Fonts();

    /// These throw `std::runtime_error` when a font file is missing.
    const Glyph& Character(FontWeight weight, char32_t code);
    /// An unknown name is logged once, and shown as a question mark.
    const Glyph& Icon(const std::string& name);
    bool HasMadeIcon(const std::string& name) const { return _icons.contains(name); }

    const gl::Texture& Atlas() const { return _atlas; }
    /// Starts afresh if the atlas has run out of room. Only between pictures.
    void MakeRoom();

private:
    FT_FaceRec_* Face(const std::string& file);
    Glyph Render(FT_FaceRec_* face, char32_t code, int emPixels);

    /// Frees the faces along with itself.
    std::shared_ptr<FT_LibraryRec_> _library;
    std::map<std::string, FT_FaceRec_*> _faces;
    std::unordered_map<std::string, char32_t> _iconCodes;
    std::unordered_map<std::uint32_t, Glyph> _characters;
    std::unordered_map<std::string, Glyph> _icons;
    gl::Texture _atlas;
    glm::ivec2 _pen{0};
    int _rowHeight = 0;
    bool _full = false;
};

} // namespace engine
