#pragma once

#include "engine/render/gl/Gl.h"
#include "engine/ui/Text.h"

#include <map>
#include <memory>
#include <unordered_map>
#include <unordered_set>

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

/// The text and icon fonts, as distance fields in one texture that fills as glyphs are asked for. Making a field
/// takes milliseconds, so the letters of the usual weights, and icons asked for ahead, are made on a thread of their
/// own and put in the atlas between pictures; a glyph that is needed before it is ready is made at once.
class Fonts {
public:
    Fonts();
    ~Fonts();

    /// These throw `std::runtime_error` when a font file is missing.
    const Glyph& Character(FontWeight weight, char32_t code);
    /// An unknown name is logged once, and shown as a question mark.
    const Glyph& Icon(const std::string& name);
    bool HasMadeIcon(const std::string& name) const { return _icons.contains(name); }
    /// Has the icon made aside, for a later picture. An unknown name is logged here once.
    void PrepareIcon(const std::string& name);

    const gl::Texture& Atlas() const { return _atlas; }
    /// Takes in what has been made aside, and starts afresh if the atlas has run out of room. Only between pictures.
    void MakeRoom();

private:
    /// A glyph as FreeType makes it, before it has a place in the atlas. Lengths are in pixels.
    struct Field {
        float advance = 0;
        glm::ivec2 corner{0};
        glm::ivec2 size{0};
        std::vector<std::uint8_t> values;
    };
    /// A library with its faces, for one thread.
    class Faces;
    class Oven;

    static std::uint32_t CharacterKey(FontWeight weight, char32_t code);
    /// The question mark's for an unknown name, which is logged.
    char32_t IconCode(const std::string& name);
    Glyph Place(const Field& field, int emPixels);
    Glyph PlaceCharacter(const Field& field, char32_t code);
    void TakeMadeAside();

    std::unique_ptr<Faces> _faces;
    std::unique_ptr<Oven> _oven;
    std::unordered_map<std::string, char32_t> _iconCodes;
    /// Icons that have been asked for, made or not.
    std::unordered_set<std::string> _iconsOrdered;
    /// Of the fields made aside, since their room was last given back.
    std::size_t _bytesTaken = 0;
    std::unordered_map<std::uint32_t, Glyph> _characters;
    std::unordered_map<std::string, Glyph> _icons;
    gl::Texture _atlas;
    glm::ivec2 _pen{0};
    int _rowHeight = 0;
    bool _full = false;
};

} // namespace engine
