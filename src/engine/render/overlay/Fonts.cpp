#include "engine/render/overlay/Fonts.h"

#include "engine/core/Log.h"
#include "engine/core/Names.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_MODULE_H

#include <condition_variable>
#include <deque>
#include <fstream>
#include <malloc.h>
#include <mutex>
#include <optional>
#include <thread>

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

/// The weights that most labels use, whose letters are made aside from the start.
constexpr FontWeight UsualWeights[] = {FontWeight::Bold, FontWeight::Black};
constexpr char32_t FirstPrintable = ' ', LastPrintable = '~';

std::string TextFont(FontWeight weight) {
    return fmt::format(TextFontPattern, EnumName(weight));
}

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

class Fonts::Faces {
public:
    Faces() {
        FT_Library library = nullptr;
        if (FT_Init_FreeType(&library))
            throw std::runtime_error("Cannot start FreeType");
        _library.reset(library, FT_Done_FreeType);
        FT_Property_Set(library, "bsdf", "spread", &SpreadPixels);
    }

    FT_Face Face(const std::string& file) {
        FT_Face& face = _faces[file];
        if (!face && FT_New_Face(_library.get(), file.c_str(), 0, &face))
            throw std::runtime_error("Cannot read the font " + file);
        return face;
    }

    /// The face of that file, or the fallback font's if it has no such character.
    FT_Face FaceFor(const std::string& file, char32_t code) {
        FT_Face face = Face(file);
        return FT_Get_Char_Index(face, code) == 0 ? Face(FallbackFont) : face;
    }

    static Field Make(FT_Face face, char32_t code, int emPixels) {
        FT_Set_Pixel_Sizes(face, 0, emPixels);
        if (FT_Load_Char(face, code, FT_LOAD_NO_HINTING | FT_LOAD_RENDER))
            return {};
        const FT_GlyphSlot slot = face->glyph;
        Field field{static_cast<float>(slot->advance.x) / UnitsPerPixel};
        // The field is made from the bitmap: the one made from the outline is slower, and breaks where contours
        // overlap.
        if (slot->bitmap.rows == 0 || FT_Render_Glyph(slot, FT_RENDER_MODE_SDF))
            return field;
        field.size = {slot->bitmap.width, slot->bitmap.rows};
        field.corner = {slot->bitmap_left, slot->bitmap_top - field.size.y};
        field.values.resize(static_cast<std::size_t>(field.size.x) * field.size.y);
        for (int row = 0; row < field.size.y; ++row)
            std::copy_n(slot->bitmap.buffer + row * slot->bitmap.pitch, field.size.x,
                        field.values.begin() + row * field.size.x);
        return field;
    }

private:
    /// Frees the faces along with itself.
    std::shared_ptr<FT_LibraryRec_> _library;
    std::map<std::string, FT_Face> _faces;
};

/// Makes fields on a thread of its own, in the order asked for.
class Fonts::Oven {
public:
    struct Order {
        /// Of a character; an icon has its name.
        std::uint32_t key = 0;
        std::string icon;
        std::string file;
        char32_t code = 0;
        int emPixels = 0;
    };
    struct Made {
        Order order;
        Field field;
    };

    void Add(Order order) {
        {
            const std::scoped_lock lock(_mutex);
            _orders.push_back(std::move(order));
        }
        _wake.notify_one();
    }

    std::vector<Made> TakeMade() {
        const std::scoped_lock lock(_mutex);
        return std::exchange(_made, {});
    }

    /// Whether all that was ordered has been made and taken.
    bool IsIdle() {
        const std::scoped_lock lock(_mutex);
        return _orders.empty() && _made.empty() && !_working;
    }

private:
    void Work(const std::stop_token& stop) {
        std::optional<Faces> faces;
        std::unique_lock lock(_mutex);
        for (;;) {
            if (_orders.empty() && faces) {
                // Nothing is left to make: the fonts are let go of until the next order.
                lock.unlock();
                faces.reset();
                lock.lock();
                continue;
            }
            if (!_wake.wait(lock, stop, [&] { return !_orders.empty(); }))
                return;
            Order order = std::move(_orders.front());
            _orders.pop_front();
            _working = true;
            lock.unlock();
            std::optional<Made> made;
            try {
                if (!faces)
                    faces.emplace();
                made = Made{order, Faces::Make(faces->FaceFor(order.file, order.code), order.code, order.emPixels)};
            } catch (const std::runtime_error&) {
                // A font that cannot be read is reported when the glyph is made where it is needed.
            }
            lock.lock();
            _working = false;
            if (made)
                _made.push_back(std::move(*made));
        }
    }

    std::mutex _mutex;
    std::condition_variable_any _wake;
    std::deque<Order> _orders;
    std::vector<Made> _made;
    bool _working = false;
    // Last, so that the thread ends before what it works with.
    std::jthread _thread{[this](const std::stop_token& stop) { Work(stop); }};
};

Fonts::Fonts()
    : _faces(std::make_unique<Faces>()), _oven(std::make_unique<Oven>()), _atlas(glm::ivec2(AtlasPixels), GL_R8) {
    for (const FontWeight weight : UsualWeights)
        for (char32_t code = FirstPrintable; code <= LastPrintable; ++code)
            _oven->Add({CharacterKey(weight, code), {}, TextFont(weight), code, TextEmPixels});
}

Fonts::~Fonts() = default;

std::uint32_t Fonts::CharacterKey(FontWeight weight, char32_t code) {
    constexpr int CodeBits = 24;
    return static_cast<std::uint32_t>(weight) << CodeBits | code;
}

const Glyph& Fonts::Character(FontWeight weight, char32_t code) {
    const std::uint32_t key = CharacterKey(weight, code);
    if (const auto found = _characters.find(key); found != _characters.end())
        return found->second;
    return _characters[key] =
               PlaceCharacter(Faces::Make(_faces->FaceFor(TextFont(weight), code), code, TextEmPixels), code);
}

const Glyph& Fonts::Icon(const std::string& name) {
    if (const auto found = _icons.find(name); found != _icons.end())
        return found->second;
    return _icons[name] = Place(Faces::Make(_faces->Face(IconFont), IconCode(name), IconEmPixels), IconEmPixels);
}

void Fonts::PrepareIcon(const std::string& name) {
    if (!_icons.contains(name) && !_iconsOrdered.contains(name))
        _oven->Add({0, name, IconFont, IconCode(name), IconEmPixels});
}

char32_t Fonts::IconCode(const std::string& name) {
    if (_iconCodes.empty())
        _iconCodes = ReadIconCodes();
    const bool known = _iconCodes.contains(name);
    // Once for each name: the glyph it stands for is asked for only until it has been made.
    if (_iconsOrdered.insert(name).second && !known)
        log::Error("The icon font has no icon called \"{}\"", name);
    return _iconCodes.at(known ? name : "help");
}

void Fonts::MakeRoom() {
    if (std::exchange(_full, false)) {
        _characters.clear();
        _icons.clear();
        _iconsOrdered.clear();
        _pen = {};
        _rowHeight = 0;
    }
    TakeMadeAside();
}

void Fonts::TakeMadeAside() {
    // The fields were made in the other thread's heap, which keeps their room once they are freed here.
    constexpr std::size_t BytesWorthGivingBack = 256 << 10;
    if (_bytesTaken > BytesWorthGivingBack && _oven->IsIdle()) {
        malloc_trim(0);
        _bytesTaken = 0;
    }
    for (Oven::Made& made : _oven->TakeMade()) {
        const Oven::Order& order = made.order;
        _bytesTaken += made.field.values.size();
        if (_full)
            return;
        if (order.icon.empty()) {
            if (const auto [place, added] = _characters.try_emplace(order.key); added)
                place->second = PlaceCharacter(made.field, order.code);
        } else if (const auto [place, added] = _icons.try_emplace(order.icon); added) {
            place->second = Place(made.field, order.emPixels);
        }
    }
}

Glyph Fonts::PlaceCharacter(const Field& field, char32_t code) {
    Glyph glyph = Place(field, TextEmPixels);
    if (code == ' ')
        glyph.advance = SpaceEms;
    return glyph;
}

Glyph Fonts::Place(const Field& field, int emPixels) {
    const float em = static_cast<float>(emPixels);
    Glyph glyph{field.advance / em};
    if (field.values.empty())
        return glyph;
    const glm::ivec2 size = field.size;
    if (_pen.x + size.x > AtlasPixels)
        _pen = {0, _pen.y + std::exchange(_rowHeight, 0)};
    if (_pen.y + size.y > AtlasPixels) {
        _full = true;
        return glyph;
    }
    _atlas.Write(_pen, size, GL_RED, field.values.data());

    // Half a pixel in, so that no neighbour is sampled. The bitmap's top row comes first.
    const Area bounds = Area{Vec2(field.corner), Vec2(field.corner + size)}.Grown(-0.5f);
    const Area texels = Area{_pen, _pen + size}.Grown(-0.5f);
    glyph.bounds = {bounds.min / em, bounds.max / em};
    glyph.uv = {texels.At({0, 1}) / float(AtlasPixels), texels.At({1, 0}) / float(AtlasPixels)};
    glyph.range = 2 * SpreadPixels / em;
    _pen.x += size.x;
    _rowHeight = glm::max(_rowHeight, size.y);
    return glyph;
}

} // namespace engine
