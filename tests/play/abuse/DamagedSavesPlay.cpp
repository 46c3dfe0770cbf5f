/*
 * Damages each save file in turn and checks that the game still starts, plays and leaves the other
 * files as they should be. A sound save is made first and its bytes are kept; every case writes
 * them all back, spoils one file and plays a short round. The result is compared with a round
 * played on sound files.
 */
#include "engine/host/DataFolder.h"
#include "engine/host/Preferences.h"
#include "frame/saves/JSONDataService.h"
#include "play/abuse/WorldWatch.h"
#include "support/game/Play.h"
#include "world/money/ConsumablesService.h"
#include "world/spawning/InventorySpawningService.h"

#include <regex>

namespace support {

using namespace Code::Services;
using Code::UI::InventoryTabType;

namespace {

using Damage = std::function<std::string(std::string)>;

// The same call opens and closes a file's text, so the test uses this both to get at the JSON and
// to scramble it again. Preferences are plain text and pass through unchanged.
std::string Scrambled(const std::string& file, const std::string& text) {
    return file == engine::Preferences::FileName ? text : JSONDataService::EncryptDecrypt(text, JSONDataService::Key);
}

/// Keeps every value's type, so that the record is still taken for good.
Damage Numbers(const std::string& whole, const std::string& fraction) {
    return [=](const std::string& json) {
        // Fractions are first marked with #, then whole numbers are replaced, then the marks are
        // filled in. With "2147483647" and "3e38", {"a":5,"b":1.5} becomes {"a":5,"b":#}, then
        // {"a":2147483647,"b":#}, then {"a":2147483647,"b":3e38}. Numbers inside arrays have no
        // colon before them and stay as they are.
        const std::string marked = std::regex_replace(json, std::regex(R"(:-?\d+[.e][-+e\d]+([,}]))"), ":#$1");
        const std::string wild = std::regex_replace(marked, std::regex(R"(:-?\d+([,}]))"), ":" + whole + "$1");
        return std::regex_replace(wild, std::regex("#"), fraction);
    };
}

std::string FlipBits(std::string bytes) {
    // Seeded by the length, so the same file is damaged the same way in every run.
    engine::Rng random(bytes.size());
    for (int flips = 0; flips < 3; ++flips)
        random.Pick(bytes) ^= static_cast<char>(1 << random.Range(0, 8));
    return bytes;
}

struct Case {
    std::string_view name;
    /// Else it is done to the file's bytes.
    bool toJson;
    Damage damage;
};

const Case Cases[]{
    {"truncated", false, [](const std::string& bytes) { return bytes.substr(0, bytes.size() / 2 + 1); }},
    {"bit-flipped", false, FlipBits},
    {"empty", false, [](const std::string&) { return ""; }},
    {"wrong shape", true, [](const std::string& json) { return "[" + json + "]"; }},
    {"huge numbers", true, Numbers("2147483647", "3e38")},
    {"negative numbers", true, Numbers("-2147483648", "-140.5")},
};

} // namespace

TEST_F(Play, DamagedSaves) {
    StartMap();
    Get<IInventorySpawningService>().SpawnBuilding("Cottage", {0, 0, -45}, {}, true);
    Teleport({20, 0, -35});
    Spawn(InventoryTabType::Interior, "Bookcase");
    PlaceVehicle("Van", {-20, 0, -30});
    Get<IConsumablesService>().AddMoney(500);
    SaveGame();

    const engine::DataFolder folder(_options.dataFolder);
    const std::string map = PersistentDataPath::SavedMapDataPath(GetScene().ActiveName());
    const std::vector<std::string> files{
        map, PersistentDataPath::ConsumablesDataPath, PersistentDataPath::QuestsProgressDataPath,
        PersistentDataPath::IndicatorsDataPath, std::string(engine::Preferences::FileName)};
    const auto readAll = [&] {
        std::map<std::string, std::string> contents;
        for (const std::string& file : files)
            contents[file] = folder.Read(file).value_or("");
        return contents;
    };
    const auto play = [&] {
        Restart();
        Player().Tap("LoadGame");
        // Damage to the map file may leave no save to load, so the round starts a new map when the
        // button isn't shown.
        const bool saved = Player().IsShown("LoadSave");
        Player().Tap("Back");
        saved ? LoadSavedMap() : StartMap();
        WorldWatch watch;
        watch.Check(GetEngine());
        WalkTo({0, 0, -24});
        Player().Tap("QuestsButton");
        OpenInventory();
        Player().Wait(1.5);
        watch.Check(GetEngine());
    };
    const auto sound = readAll();
    for (const auto& [file, bytes] : sound)
        ASSERT_FALSE(bytes.empty()) << file;
    play();
    // Playing may itself rewrite files, so the undamaged ones are compared with their state after
    // a sound round, not with the bytes first saved.
    const auto afterSoundRun = readAll();

    for (const std::string& file : files) {
        for (const auto& [name, toJson, damage] : Cases) {
            SCOPED_TRACE(fmt::format("{}, {}", file, name));
            // Undoes the last case's damage and whatever its round wrote, so each case starts from
            // the same files.
            for (const auto& [other, bytes] : sound)
                folder.Write(other, bytes);
            folder.Write(file,
                         toJson ? Scrambled(file, damage(Scrambled(file, sound.at(file)))) : damage(sound.at(file)));
            ASSERT_NO_THROW(play());
            for (const auto& [other, bytes] : readAll())
                EXPECT_TRUE(other == file || bytes == afterSoundRun.at(other)) << other << " has changed";
            // Errors are allowed but not required, and only these two kinds may appear.
            EXPECT_THAT(TakeErrors(),
                        testing::Each(testing::AnyOf(testing::StartsWith("Failed to load data"),
                                                     testing::StartsWith("Cannot load the preferences"))));
        }
    }
}

} // namespace support
