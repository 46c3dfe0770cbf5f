/*
 * Turns the command line into one PNG, using an engine that loads its content from folders beside
 * the executable. Without a scene, WriteSheet expands the paths into items, has each photographed
 * on a floor from each angle and pastes the tiles into a grid. With a scene, WriteScenePicture
 * takes a single view from the given camera. Measures go to the standard output. An item with
 * faulty content leaves its tiles empty and makes the exit code a failure, while other errors end
 * the run with a message.
 */
#include "engine/render/Rendering.h"
#include "engine/render/Studio.h"
#include "engine/scene/Fields.h"

#include <CLI/CLI.hpp>
#include <fmt/format.h>

// Takes pictures of models, templates and scenes, for whoever writes them.
namespace engine::viewer {
namespace {

// Tiles are rendered at this multiple of their side and then reduced, which smooths edges: a tile
// of 400 pixels is drawn at 800.
constexpr int Oversampling = 2;
// Pixels shared out among the columns when no tile size is given; with --tile the sheet may be
// wider or narrower.
constexpr int SheetWidth = 1600;
constexpr float SheetFieldOfView = 28;
constexpr float SheetFill = 0.86f;
/// How far from its subject the camera stands at this field of view, in the subject's diagonals, at most.
constexpr float ShadowRangeInDiagonals = 3;

// The initial values are the defaults of the command line. A tile of 0 means that the size follows
// from the number of columns, and empty angles are filled in after parsing.
struct Options {
    std::vector<std::string> paths;
    std::string out = "view.png";
    std::vector<std::string> angles;
    int tile = 0;
    float zoom = 1;
    std::string scene;
    std::vector<float> from{0, 40, -80};
    std::vector<float> target{0, 0, 0};
    float fieldOfView = 60;
};

/// A model or a template.
struct Item {
    std::string path;
    std::string_view kind;
};

// Keeps the order of the paths. A path that names both a model and a template yields both, and one
// that matches nothing is an error, so a typing mistake does not go unnoticed.
std::vector<Item> FindItems(Content& content, const std::vector<std::string>& paths) {
    std::vector<Item> items;
    for (const std::string& path : paths) {
        const std::size_t before = items.size();
        // The closing slash keeps a folder from matching longer names: Furniture takes
        // Furniture/Sofa but not FurnitureOld/Sofa.
        const std::string folder = path.ends_with('/') ? path : path + '/';
        for (const std::string_view kind : {Model::Kind, Template::Kind})
            for (const std::string& candidate : content.List(kind))
                if (candidate == path || candidate.starts_with(folder))
                    items.push_back({candidate, kind});
        if (items.size() == before)
            throw std::runtime_error("no model, template or folder is called " + path);
    }
    return items;
}

Vec2 ParseAngle(const std::string& text) {
    // The second number starts at the default elevation of a Sprite, so "35" changes only the turn
    // while "35:10" sets both. Text without a leading number makes sscanf return less than 1 and
    // is refused.
    Vec2 angle{0, Sprite().angle.y};
    if (std::sscanf(text.c_str(), "%f:%f", &angle.x, &angle.y) < 1)
        throw std::runtime_error("an angle is ROUND or ROUND:UP, in degrees");
    return angle;
}

// Copies row by row without clipping, so the tile must lie wholly inside the sheet.
void Paste(Picture& sheet, const Picture& tile, glm::ivec2 corner) {
    for (int y = 0; y < tile.size.y; ++y)
        std::copy_n(&tile.Pixel(0, y), tile.size.x, &sheet.Pixel(corner.x, corner.y + y));
}

/// One picture for each angle of the item on a floor; prints its measures.
std::vector<Picture> PhotographItem(Engine& engine, const Item& item, const Options& options, int tile) {
    const Exhibit exhibit = item.kind == Model::Kind ? Exhibit(engine, engine.GetContent().Load<Model>(item.path))
                                                     : Exhibit(engine, item.path, item.kind);
    const std::vector<Vec3> corners = exhibit.Corners();
    Bounds bounds;
    for (const Vec3& corner : corners)
        bounds.Include(corner);
    // An item without triangles would leave the bounds empty; including the origin gives them a
    // size of 0 and keeps the measures printable.
    if (bounds.IsEmpty())
        bounds.Include(Vec3(0));
    fmt::print("{} triangles, x {:.2f}..{:.2f}  y {:.2f}..{:.2f}  z {:.2f}..{:.2f}\n", corners.size() / 3, bounds.min.x,
               bounds.max.x, bounds.min.y, bounds.max.y, bounds.min.z, bounds.max.z);

    // The lower limit keeps the floor and its shadow range above zero for tiny or empty items.
    const float diagonal = std::max(glm::length(bounds.Size()), 0.1f);
    // Kind and path are both part of the name, so a model and a template with the same path get
    // separate floors.
    const std::string floorPath = fmt::format("Floors/{}/{}", item.kind, item.path);
    // The floor lies slightly below the item's lowest point, or below 0 if the item floats, so
    // that their surfaces do not coincide and flicker. With a diagonal of 4 and a lowest point of
    // -0.5 it lies at -0.502, is scaled by 4 and has a shadow range of 12. Doubled braces are
    // literal ones for fmt.
    engine.GetContent().Define(floorPath, Template::Kind,
                               fmt::format(R"({{"extends": "Rendering/Floor", "position": [0, {}, 0], "scale": {},
                        "components": {{"Environment": {{"shadowRange": {}}}}}}})",
                                           std::min(bounds.min.y, 0.0f) - diagonal / 2000, diagonal,
                                           diagonal * ShadowRangeInDiagonals));
    const Exhibit floor(engine, floorPath, Template::Kind);

    std::vector<Picture> pictures;
    for (const std::string& angle : options.angles) {
        View view{.fieldOfView = SheetFieldOfView, .size = glm::ivec2(tile * Oversampling)};
        // Frames the item's corners alone; the floor is left out, or the item would shrink in its
        // tile.
        view.Frame(corners, ParseAngle(angle), SheetFill * options.zoom);
        const Picture picture = engine.Get<Rendering>().Photograph({&exhibit.Root(), &floor.Root()}, view, true);
        pictures.push_back(picture.Reduced(Oversampling));
    }
    return pictures;
}

/// False when an item has a fault; its tiles stay empty.
bool WriteSheet(Engine& engine, const Options& options) {
    const std::vector<Item> items = FindItems(engine.GetContent(), options.paths);
    const int angles = static_cast<int>(options.angles.size()), count = static_cast<int>(items.size()) * angles;
    // The columns are a multiple of the angles, so an item's tiles stay side by side in one row.
    // Five items at two angles make 10 tiles: sqrt(12) / 2 is 1.73, rounded up to 2, which gives 4
    // columns and 3 rows. The minimum matters for a single tile, where the formula alone would
    // give 2 columns.
    const int columns = std::min(count, angles * static_cast<int>(std::ceil(std::sqrt(count * 1.2) / angles)));
    const int rows = (count + columns - 1) / columns;
    // Four columns give tiles of 400 pixels; a single column is held to 800 and does not fill the
    // whole width.
    const int tile = options.tile > 0 ? options.tile : std::min(SheetWidth / columns, SheetWidth / 2);
    Picture sheet(glm::ivec2(columns, rows) * tile);
    bool sound = true;
    for (int slot = 0; slot < count; slot += angles) {
        const Item& item = items[slot / angles];
        // Ends without a line break, as either the measures or the fault completes the line.
        fmt::print("row {} column {}: {} ({}) ", slot / columns + 1, slot % columns + 1, item.path, item.kind);
        try {
            // Rows are printed from 1 at the top, while y grows upwards in the sheet. Of three
            // rows, the first printed one therefore gets y = 2.
            glm::ivec2 place{slot % columns, rows - 1 - slot / columns};
            // All pictures of an item are ready before the first is pasted, so a fault leaves the
            // whole item blank and never half of it.
            for (const Picture& picture : PhotographItem(engine, item, options, tile)) {
                Paste(sheet, picture, place * tile);
                ++place.x;
            }
        } catch (const ContentError& error) {
            fmt::print("FAULT {}\n", error.what());
            sound = false;
        }
    }
    sheet.WritePng(options.out);
    return sound;
}

void WriteScenePicture(Engine& engine, const Options& options) {
    // Scenes are looked up by name under their folder; a name not found there is taken as a
    // template's path.
    const bool isScene = engine.GetContent().Exists("Scenes/" + options.scene, Scene::Kind);
    const Exhibit exhibit = isScene ? Exhibit(engine, "Scenes/" + options.scene, Scene::Kind)
                                    : Exhibit(engine, options.scene, Template::Kind);
    const Vec3 from{options.from[0], options.from[1], options.from[2]};
    const Vec3 target{options.target[0], options.target[1], options.target[2]};
    Rendering& rendering = engine.Get<Rendering>();
    rendering.Photograph({&exhibit.Root()}, {from, LookRotation(target - from), options.fieldOfView}, true)
        .WritePng(options.out);
    // The counters describe the latest picture, so they are read after it has been taken.
    fmt::print("{} triangles in all; this picture took {} triangles and {} draw calls, with its shadows drawn afresh\n",
               exhibit.Corners().size() / 3, rendering.Counters().triangles, rendering.Counters().drawCalls);
}

void Declare(CLI::App& app, Options& options) {
    // Exactly one of the two must be given, paths or a scene, which is what main's choice between
    // sheet and scene picture builds on.
    auto* subject = app.add_option_group("What to show")->require_option(1);
    subject->add_option("paths", options.paths, "Resource paths of models, templates or folders of them");
    subject->add_option("--scene", options.scene, "A scene's name or a template's path, seen as in the game");
    app.add_option("-o,--out", options.out, "The PNG file to write");
    // Values are separated by commas within one argument, and no further arguments are taken. In
    // "-a 0,90 Furniture" the last word thus remains a path.
    app.add_option("-a,--angles", options.angles, "ROUND[:UP],... in degrees from the front; a tile for each")
        ->delimiter(',')
        ->allow_extra_args(false);
    app.add_option("--tile", options.tile, "A tile's side in pixels")->check(CLI::Range(32, 2048));
    app.add_option("--zoom", options.zoom, "Above 1 for a closer look")->check(CLI::PositiveNumber);
    // Exactly three values are demanded here, because WriteScenePicture reads the elements 0 to 2
    // without checking the length.
    app.add_option("--from", options.from, "X,Y,Z of the scene's camera")->delimiter(',')->expected(3);
    app.add_option("--target", options.target, "X,Y,Z that it looks at")->delimiter(',')->expected(3);
    app.add_option("--fov", options.fieldOfView, "Its vertical field of view")->check(CLI::Range(1, 170));
}

} // namespace
} // namespace engine::viewer

int main(int argc, char** argv) {
    using namespace engine::viewer;
    CLI::App app("Takes pictures of models, templates and scenes");
    Options options;
    Declare(app, options);
    // Returns from main by itself after a parsing error or a request for help.
    CLI11_PARSE(app, argc, argv);
    if (options.angles.empty())
        options.angles = {"35"};
    try {
        // Resolves the running executable through Linux's /proc, so the content folders are found
        // whatever the working directory is.
        const auto folder = std::filesystem::canonical("/proc/self/exe").parent_path();
        engine::Engine engine({folder / "content", folder / "test-content"}, 0);
        // Must come before either kind of picture, as both fetch Rendering from the engine.
        engine::InstallRendering(engine);
        if (options.scene.empty())
            return WriteSheet(engine, options) ? EXIT_SUCCESS : EXIT_FAILURE;
        WriteScenePicture(engine, options);
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return EXIT_FAILURE;
    }
}
