/*
 * Saves and loads records in a temporary folder and checks both the stored bytes and what a load
 * makes of damaged ones. The tests look at the same file from two sides: _folder reads and writes
 * raw bytes, while _store works with records. Failures are brought about in earnest, by a limit on
 * file size, a flush that reports an error and a process killed in the middle of a save. In each
 * case a whole record has to remain. The preferences, kept in the same kind of folder, are tested
 * last.
 */
#include "engine/host/DataFolder.h"
#include "engine/host/Preferences.h"
#include "frame/saves/JSONDataService.h"
#include "frame/saves/ProgressData.h"
#include "frame/saves/SavedMapData.h"
#include "support/engine/EngineTest.h"

#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <csignal>

namespace {

using namespace Code::Data;
using namespace Code::Logic;
using Code::Services::JSONDataService;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;

// The leading slash doesn't lead to the root of the file system: the name is taken within the data
// folder, where the tests also find Record.json.unreadable.
constexpr auto File = "/Record.json";

// The same call scrambles and unscrambles, so it serves both to prepare files and to read them
// back.
std::string Scrambled(const std::string& text) {
    return JSONDataService::EncryptDecrypt(text, JSONDataService::Key);
}

/// Lets no file grow beyond a few bytes, as on a full disk.
class FullDisk {
public:
    FullDisk() {
        getrlimit(RLIMIT_FSIZE, &_limit);
        // Only the soft limit is lowered. With the hard limit unchanged, the process may raise the
        // soft one again.
        const rlimit tiny{4, _limit.rlim_max};
        setrlimit(RLIMIT_FSIZE, &tiny);
    }
    ~FullDisk() {
        setrlimit(RLIMIT_FSIZE, &_limit);
        std::signal(SIGXFSZ, _handler);
    }

private:
    // Writing past the limit raises SIGXFSZ, which by default ends the process. Ignored, it lets
    // the write fail with an error instead. As a member initializer this runs before the
    // constructor's body sets the limit.
    sighandler_t _handler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit _limit{};
};

/// Fails with an I/O error to flush folders, or else files.
template <bool Folders>
int FailingFlush(int descriptor) {
    struct stat status {};
    fstat(descriptor, &status);
    // The kind of descriptor that isn't meant to fail is really flushed, so each test meets a
    // single failure.
    if (S_ISDIR(status.st_mode) != Folders)
        return ::fsync(descriptor);
    // Reports as fsync does, with -1 and the reason in errno.
    errno = EIO;
    return -1;
}

class SaveStore : public testing::Test {
protected:
    std::string StoredJson() const { return Scrambled(_folder.Read(File).value()); }

    engine::log::Capture _log;
    support::TemporaryFolder _temporary;
    // The order of these members matters: the folder needs the temporary path, and the store needs
    // the folder.
    engine::DataFolder _folder{_temporary.Path()};
    JSONDataService _store{_folder};
    bool _newFile = false;
};

TEST_F(SaveStore, RecordsAreStoredAsScrambledJsonInFieldOrder) {
    ASSERT_TRUE(_store.SaveData(File, ConsumablesData()));
    EXPECT_EQ(StoredJson(), R"({"MoneyCount":0.0})");
    // Pins the stored form itself. A different scramble that also undoes itself would pass the
    // check above but could not read files already saved.
    EXPECT_THAT(*_folder.Read(File), StartsWith("\u01DC\u0185"));

    // The emoji lies beyond the first 65536 characters and takes two units in UTF-16, so it shows
    // whether such characters survive. 0.1f must be written as 0.1, without the digits of its
    // nearest binary value.
    const QuestsProgressData quests{
        {{QuestId::ReachHeight, 2, 0.1f, true}}, {WeaponType::AK_74}, {VehicleIdType::Car_16}, {"é\U0001F600"}};
    const std::string json =
        R"({"CommonQuestsData":[{"Id":6,"QuestLevel":2,"CurrentCount":0.1,"ObtainedReward":true}],)"
        R"("UsedWeaponTypes":[5],"UsedVehiclesTypes":[20],"SpawnedEnemiesIds":["é😀"]})";
    _store.SaveData(File, quests);
    EXPECT_EQ(StoredJson(), json);
    // Writing the loaded record out again compares all its stored fields at once.
    EXPECT_EQ(RecordJson<QuestsProgressData>::Write(_store.LoadData<QuestsProgressData>(File, &_newFile)), json);
    EXPECT_FALSE(_newFile);
}

TEST_F(SaveStore, AMapRecordSurvivesARoundTrip) {
    const std::string json =
        R"({"BuildingsData":{"ObjectPersistentData":[{"Id":"Barn","LocalId":"Building_1",)"
        R"("Position":{"X":1.5,"Y":100.0,"Z":-0.3},"Rotation":{"X":0.0,"Y":359.99997,"Z":0.0}}]},)"
        R"("InteriorData":{"ObjectPersistentData":[]},"PlayerVehiclesData":{"ObjectPersistentData":[]},)"
        R"("BotCharactersData":{"ObjectPersistentData":[],"CharacterBotPersistentData":[{"BotCharacterStateType":3}]},)"
        R"("BotVehiclesData":{"ObjectPersistentData":[]},"Date":"03/05/2026 14:07:09","Saved":true,)"
        R"("InventoryRewardsData":{"WatchedRvData":[{"Id":"M15","Count":2}]}})";
    // Written past the store, so the load is tested on a text that no save has shaped. Saving the
    // record must then give the same text, with no field lost, moved or rounded.
    _folder.Write(File, Scrambled(json));

    const auto record = _store.LoadData<SavedMapData>(File);
    EXPECT_EQ(record.BuildingsData.ObjectPersistentData.at(0).Position.Z, -0.3f);
    _store.SaveData(File, record);
    EXPECT_EQ(StoredJson(), json);
}

TEST_F(SaveStore, WhatIsMissingOrNullKeepsItsDefaultWithoutComplaint) {
    // Deletes a file that was never written, which must not log an error either.
    _store.DeleteSavedData(File);
    EXPECT_EQ(_store.LoadData<ConsumablesData>(File, &_newFile).MoneyCount, 0);
    EXPECT_TRUE(_newFile);

    // An empty file counts as a new one, not as a damaged one.
    _folder.Write(File, "");
    _store.LoadData<ConsumablesData>(File, &_newFile);
    EXPECT_TRUE(_newFile);

    // The null keeps the list's default and the unknown key is skipped, yet the field after them
    // is still read.
    _folder.Write(File, Scrambled(R"({"SpawnedObjectsIds":null,"Other":1,"MapsLoadedIds":["Meadow"]})"));
    EXPECT_TRUE(_store.LoadData<IndicatorsData>(File, &_newFile).HasMapIdInTheList("Meadow"));
    EXPECT_FALSE(_newFile);
    EXPECT_THAT(_log.errors, IsEmpty());
}

TEST_F(SaveStore, AnUnreadableFileGivesAFreshRecordAndIsKeptBesideTheNextSave) {
    // The nesting sits under a key that the record doesn't know, so skipping a value must also
    // cope with 100000 levels.
    const std::string deep = R"({"Other":)" + std::string(100000, '[') + std::string(100000, ']') + R"(,"More":1})";
    // In turn: JSON that isn't scrambled, bytes that aren't UTF-8, a list in place of a record,
    // the deep nesting, a wrong type after a good field, and two numbers too large for their
    // fields.
    for (const std::string& bytes :
         {std::string(R"({"UsedWeaponTypes":[1]})"), std::string("\xFF\xFE"), Scrambled("[]"), Scrambled(deep),
          Scrambled(R"({"UsedWeaponTypes":[1],"SpawnedEnemiesIds":7})"), Scrambled(R"({"UsedWeaponTypes":[1e30]})"),
          Scrambled(R"({"CommonQuestsData":[{"CurrentCount":1e99}]})")}) {
        SCOPED_TRACE(bytes.substr(0, 40));
        _log.errors.clear();
        _folder.Write(File, bytes);

        const auto record = _store.LoadData<QuestsProgressData>(File, &_newFile);
        EXPECT_TRUE(_newFile);
        // Nothing read before the error is kept: the case with a good weapon list and a bad field
        // after it also gives an empty list.
        EXPECT_THAT(record.UsedWeaponTypes, IsEmpty());
        EXPECT_THAT(_log.errors, ElementsAre(StartsWith("Failed to load data due to: ")));

        EXPECT_TRUE(_store.SaveData(File, record));
        // The second save finds a good file and must not put it in place of the damaged copy set
        // aside before.
        EXPECT_TRUE(_store.SaveData(File, record));
        EXPECT_EQ(_folder.Read("Record.json.unreadable"), bytes);
    }
}

TEST_F(SaveStore, AFailedWriteLeavesTheOldRecordWhole) {
    _store.SaveData(File, ConsumablesData{5});
    // The temporary FullDisk lives until the end of the whole expression, so the limit covers the
    // save after the comma and is lifted before the next statement.
    const bool saved = (FullDisk(), _store.SaveData(File, ConsumablesData{6}));

    EXPECT_FALSE(saved);
    EXPECT_THAT(_log.errors, ElementsAre(StartsWith("Unable to save data due to: ")));
    EXPECT_EQ(_store.LoadData<ConsumablesData>(File).MoneyCount, 5);
    EXPECT_FALSE(_folder.Read("Record.json.tmp"));
    EXPECT_FALSE(_store.SaveData("/../Outside.json", ConsumablesData()));
}

TEST_F(SaveStore, ASaveIsReportedByWhatBecameOfItsFile) {
    const struct {
        engine::DataFolder::Flush flush;
        bool saved;
        std::string logged;
    } cases[] = {
        {FailingFlush<false>, false, "Unable to save data due to: Cannot write "},
        {FailingFlush<true>, true, "Record.json is written, but its folder could not be synced: Cannot write "},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.saved);
        _store.SaveData(File, ConsumablesData{5});
        // A second folder on the same path takes the failing flush, while _store goes on using the
        // ordinary one to read the result.
        const engine::DataFolder folder(_temporary.Path(), test.flush);
        JSONDataService store(folder);
        const engine::log::Capture log;

        EXPECT_EQ(store.SaveData(File, ConsumablesData{6}), test.saved);
        EXPECT_EQ(_store.LoadData<ConsumablesData>(File).MoneyCount, test.saved ? 6 : 5);
        EXPECT_FALSE(_folder.Read("Record.json.tmp"));
        EXPECT_THAT(log.messages, ElementsAre(testing::HasSubstr(test.logged)));
    }
}

TEST_F(SaveStore, AProcessKilledWhileItSavesLeavesTheOldRecordOrTheNew) {
    constexpr int Kills = 40, LatestMicroseconds = 3000;
    // The two records differ in letter and in length, 20 against 30 strings of 1000 characters, so
    // a mixture or a cut-off file equals neither.
    const auto recordOf = [](char letter, std::size_t count) {
        return IndicatorsData{.SpawnedObjectsIds = std::vector(count, std::string(1000, letter))};
    };
    const std::array records{recordOf('a', 20), recordOf('b', 30)};
    engine::Rng random(1);
    for (int kill = 0; kill < Kills; ++kill) {
        ASSERT_TRUE(_store.SaveData(File, records[0]));
        // The pipe carries no data. Its read end reports the end of the stream once both processes
        // have closed the write end, which tells the parent that the child is running.
        std::array<int, 2> started;
        ASSERT_EQ(pipe(started.data()), 0);
        const pid_t saver = fork();
        ASSERT_GE(saver, 0);
        if (saver == 0) {
            close(started[1]);
            // Starts with the second record and then alternates, so each save changes the file.
            // The loop ends only if a save fails.
            for (std::size_t turn = 1; _store.SaveData(File, records[turn % 2]); ++turn) {
            }
            // Leaves without running destructors, which would otherwise delete the temporary
            // folder that the parent still uses.
            _exit(1);
        }
        // If the parent kept its own write end open, the read below would never return.
        close(started[1]);
        char nothing;
        EXPECT_EQ(read(started[0], &nothing, 1), 0);
        close(started[0]);
        usleep(random.Range(0, LatestMicroseconds));
        ::kill(saver, SIGKILL);
        int status = 0;
        // Waiting also makes sure that the child is gone before its file is read.
        waitpid(saver, &status, 0);

        // A child that ended by itself had left its loop, so it did not die from the signal.
        ASSERT_TRUE(WIFSIGNALED(status)) << "a save failed";
        const auto left = _store.LoadData<IndicatorsData>(File).SpawnedObjectsIds;
        ASSERT_TRUE(left == records[0].SpawnedObjectsIds || left == records[1].SpawnedObjectsIds) << "kill " << kill;
    }
}

TEST_F(SaveStore, PreferencesLastOnceSavedAndSurviveADamagedFile) {
    engine::Preferences first(_folder);
    first.SetInt("Saved", 3);
    first.Save();
    first.SetInt("Unsaved", 4);
    EXPECT_EQ(engine::Preferences(_folder).GetInt("Saved"), 3);
    // The second argument is what a missing entry gives, so -1 shows that the value never reached
    // the file.
    EXPECT_EQ(engine::Preferences(_folder).GetInt("Unsaved", -1), -1);

    _folder.Write(engine::Preferences::FileName, "{broken");
    // A damaged file reads as an empty one, with a single error logged and its bytes set aside.
    EXPECT_EQ(engine::Preferences(_folder).GetInt("Saved"), 0);
    EXPECT_EQ(_log.errors.size(), 1u);
    EXPECT_EQ(_folder.Read("Preferences.json.unreadable"), "{broken");
}

} // namespace
