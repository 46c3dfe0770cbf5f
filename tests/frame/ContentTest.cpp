/*
 * Loads the whole content folder through a started game and then checks that no file in it was
 * left unread, once under the usual locale and once under German number rules. ReadFiles lists the
 * folder, Load picks a loader by a file's kind, and IsOnlyABase excuses a file that fails on its
 * own because others complete it. A last test loads nothing: it follows quoted names from the
 * sources and the other content files to find models, templates and sounds that nothing names.
 */
#include "engine/animation/AnimationClip.h"
#include "engine/animation/AnimatorController.h"
#include "engine/audio/Sound.h"
#include "engine/render/Sprite.h"
#include "engine/render/Terrain.h"
#include "frame/startup/AssembleGame.h"
#include "player/kit/body/SurfaceDetector.h"
#include "player/kit/input/GameSettings.h"
#include "player/kit/input/InputSettings.h"
#include "support/engine/Driver.h"
#include "support/engine/EngineTest.h"

#include <fstream>
#include <regex>
#include <set>

namespace {

using namespace engine;
namespace fs = std::filesystem;

/// A file of the game's content folder.
struct File {
    std::string path, kind, text;
};

// Folders are walked but not listed. The order of the files is whatever the file system gives, so
// callers must not depend on it.
std::vector<File> ReadFiles(const fs::path& folder) {
    std::vector<File> files;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (entry.is_directory())
            continue;
        // Two extensions are taken off in turn. A file "Props/Crate.model.json" first becomes
        // "Props/Crate.model", whose extension gives the kind "model", and then the path
        // "Props/Crate". A file with a single extension gets an empty kind.
        const fs::path name = entry.path().lexically_relative(folder).replace_extension();
        std::ifstream stream(entry.path());
        files.push_back({fs::path(name).replace_extension(),
                         name.has_extension() ? name.extension().string().substr(1) : "",
                         {std::istreambuf_iterator<char>(stream), {}}});
    }
    return files;
}

template <class... Types>
void LoadAsset(Content& content, const File& file) {
    ((file.kind == Types::Kind && content.Load<Types>(file.path)), ...);
}

/// Data files are left to whatever names them, which alone knows their type.
void Load(Engine& engine, const File& file) {
    Scene& scene = engine.GetScene();
    // Templates and scenes are tried by building their objects, which are destroyed again at once
    // so that they don't pile up over the run.
    if (file.kind == Template::Kind || file.kind == Scene::Kind)
        scene.DestroyInert(scene.InstantiateInert(file.path, file.kind, [](Component&) { return true; }));
    // The fold compares the file's kind with that of each type in turn, and && keeps the load from
    // running for the others. A kind not in this list does nothing here.
    LoadAsset<Model, Material, Sprite, TerrainData, TerrainLayer, Sound, AnimationClip, AnimatorController>(
        engine.GetContent(), file);
}

/// A base may leave references for those that extend it to fill in, and is then tried as a part of each of them.
bool IsOnlyABase(const File& base, const std::vector<File>& files) {
    const auto anySays = [&](std::string_view member) {
        // The search is for plain text, so it finds a reference only if it is written with exactly
        // one space after the colon.
        const std::string words = fmt::format(R"("{}": "{}")", member, base.path);
        return std::ranges::any_of(files, [&](const File& file) { return file.text.find(words) != file.text.npos; });
    };
    // A file that is also named as a Prefab has to load by itself, so being extended elsewhere
    // doesn't excuse it.
    return anySays("extends") && !anySays("Prefab");
}

/// Makes a comma the decimal point and a full stop the thousands separator of every stream made while it lives, as a
/// German locale does.
class GermanNumbers {
public:
    // Setting the global locale returns the one it replaces, which is kept for the destructor. The
    // locale owns the facet made with new and deletes it. Streams that exist already keep their
    // old rules.
    GermanNumbers() : _old(std::locale::global(std::locale(std::locale::classic(), new Punctuation))) {}
    // A copy would put the old locale back a second time, perhaps while the first object is still
    // meant to be in force.
    GermanNumbers(const GermanNumbers&) = delete;
    GermanNumbers& operator=(const GermanNumbers&) = delete;
    ~GermanNumbers() { std::locale::global(_old); }

private:
    struct Punctuation final : std::numpunct<char> {
        char do_decimal_point() const override { return ','; }
        char do_thousands_sep() const override { return '.'; }
        // The string holds one character of value 3, not the digit: groups of three, so 1234567 is
        // printed as 1.234.567.
        std::string do_grouping() const override { return "\3"; }
    };

    std::locale _old;
};

void LoadEveryFile() {
    const support::TemporaryFolder folder;
    // The engine reads the content through a link, so that the content can later be taken away by
    // removing the link while the real folder stays as it is.
    const fs::path link = folder.Path() / "content";
    fs::create_directory_symlink(support::BuildFolder() / "content", link);
    const std::vector<File> files = ReadFiles(link);
    ASSERT_FALSE(files.empty());

    // Capturing starts before the engine is built, so errors logged during startup count too.
    const log::Capture log;
    Engine engine({link}, 1);
    Code::AssembleGame(engine, {.dataFolder = folder.Path()});
    support::Driver player(engine);
    // The game is taken through its menu and into a new game so that it loads what its own code
    // names. The calls after that read further files that Load would pass over, the last with its
    // type spelled out.
    player.WaitFor("NewGame", 30);
    player.Tap("NewGame");
    Gunwright::GameSettings::Of(engine);
    Gunwright::InputSettings::Of(engine);
    Gunwright::SurfaceDetector::Of(engine);
    engine.GetContent().Load<std::map<std::string, Asset<Model>>>("Kit/Primitives");
    for (const File& file : files) {
        try {
            Load(engine, file);
        } catch (const ContentError& error) {
            // A ContentError is accepted only from a file that others extend. Other exceptions
            // leave the loop and fail the test.
            EXPECT_TRUE(IsOnlyABase(file, files)) << error.what();
        }
    }
    EXPECT_THAT(log.errors, testing::IsEmpty());

    // Cut off from its folder, the store knows only the files that it has read.
    fs::remove(link);
    for (const File& file : files)
        EXPECT_TRUE(engine.GetContent().Exists(file.path, file.kind))
            << "Nothing loads " << file.path << "." << file.kind;
}

TEST(ContentFolder, EveryFileLoads) {
    LoadEveryFile();
}

TEST(ContentFolder, NumbersReadTheSameUnderAGermanLocale) {
    // This must come before the engine and live to the end of the test, so that the streams made
    // in between, including those of LoadEveryFile, take on the German rules.
    const GermanNumbers german;
    Engine engine(support::ContentRoots(), 1);
    const auto& player = *engine.GetContent().Load<AnimatorController>("Animation/Player");
    const int floorDistance = player.FindParameter("FloorDistance");
    std::vector<float> thresholds;
    for (const auto& layer : player.layers)
        for (const auto& transition : layer.transitions)
            for (const auto& condition : transition.conditions)
                if (condition.parameter == floorDistance)
                    thresholds.push_back(condition.threshold);
    // A reader that followed the locale would take the full stop for a separator and not read 0.25
    // as a quarter.
    EXPECT_THAT(thresholds, testing::UnorderedElementsAre(0.25f, 1.2f));

    LoadEveryFile();
}

/// Every name in double quotes that could be a file's: how one file or the game's code names another.
std::vector<std::string> QuotedNames(const std::string& text) {
    // The raw string has a delimiter of its own because the pattern contains a closing parenthesis
    // followed by a quote, which would end a plain one.
    static const std::regex quoted(R"re("([A-Za-z0-9_./-]+)")re");
    std::vector<std::string> names;
    for (auto match = std::sregex_iterator(text.begin(), text.end(), quoted); match != std::sregex_iterator(); ++match)
        names.push_back((*match)[1]);
    return names;
}

std::string ReadSources(const fs::path& folder) {
    std::string all;
    for (const auto& entry : fs::recursive_directory_iterator(folder))
        if (entry.is_regular_file()) {
            std::ifstream stream(entry.path());
            all.append(std::istreambuf_iterator<char>(stream), {});
        }
    return all;
}

TEST(ContentFolder, EveryModelTemplateAndSoundIsReachedFromWhatTheGameLoads) {
    // Resolving links leads from the build folder to the real content folder, whose parent also
    // holds the sources.
    const fs::path source = fs::canonical(support::BuildFolder() / "content").parent_path();
    const std::vector<File> files = ReadFiles(source / "content");
    const auto leaf = [](const File& file) {
        return file.kind == "model" || file.kind == "template" || file.kind == "sound";
    };

    // Files of different kinds may share a path, so one name can reach several of them.
    std::multimap<std::string, const File*> byName;
    for (const File& file : files)
        byName.emplace(file.path, &file);
    std::set<std::string> reached;
    std::vector<const File*> toRead;
    // A name that the code finishes, such as a folder or a numbered series, reaches every file that it begins.
    const auto reach = [&](const std::string& name) {
        // The map is sorted, so the files that begin with a stem lie side by side: "Step_" reaches
        // Step_1 and Step_2 and stops at the first path that doesn't fit. A full name stops at its
        // upper bound, so "Step" doesn't reach Step_1.
        const bool stem = name.ends_with('/') || name.ends_with('_');
        const auto end = stem ? byName.end() : byName.upper_bound(name);
        // Only a file reached for the first time is queued, so files that name each other in a
        // circle don't keep the loop below running.
        for (auto it = byName.lower_bound(name); it != end && it->first.starts_with(name); ++it)
            if (reached.insert(it->first + "." + it->second->kind).second)
                toRead.push_back(it->second);
    };
    // Files of the other kinds count as reached from the start, and the names in them are
    // followed.
    for (const File& file : files)
        if (!leaf(file))
            reach(file.path);
    for (const fs::path& code : {source / "src", source / "tools", source / "tests" / "content"})
        for (const std::string& name : QuotedNames(ReadSources(code)))
            reach(name);
    while (!toRead.empty()) {
        const File* file = toRead.back();
        toRead.pop_back();
        for (const std::string& name : QuotedNames(file->text))
            reach(name);
    }
    for (const File& file : files)
        if (leaf(file)) {
            EXPECT_TRUE(reached.contains(file.path + "." + file.kind))
                << "No scene, list, code or other file reaches " << file.path << "." << file.kind;
        }
}

} // namespace
