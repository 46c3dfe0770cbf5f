/*
 * Saves and loads maps through the game's own services and compares the result with what stood on
 * the map. Some tests save a live map and read the file back with SaveAndRead. Others write a save
 * by hand, put through EncryptDecrypt, and must do so before LoadGame, which reads it. What is
 * checked is which data lasts from one save to the next, which entries are dropped and when a save
 * is not used at all.
 */
#include "actors/vehicles/Vehicle.h"
#include "engine/host/DataFolder.h"
#include "frame/saves/Converters.h"
#include "frame/saves/JSONDataService.h"
#include "frame/saves/PersistentDataPath.h"
#include "frame/saves/SavePersistentObjectsService.h"
#include "frame/staticdata/StaticDataService.h"
#include "world/SandboxTest.h"

namespace {

using namespace Code::Data;
using namespace Code::Services;
using testing::ElementsAre;
using testing::FieldsAre;
using testing::MatchesRegex;
using testing::SizeIs;

class MapSave : public support::SandboxTest {
protected:
    // Shared by SaveAndRead and the tests that write a save by hand, so it has to match the name
    // of the scene that LoadGame opens.
    static constexpr auto File = "/Fallowmere_Buildings_SavedMapData.json";

    SavedMapData SaveAndRead() {
        EXPECT_TRUE(Get<ISavePersistentObjectsService>().SaveAllData());
        return Get<IPersistentDataService>().LoadData<SavedMapData>(File);
    }
};

TEST_F(MapSave, LocalIdsAndWatchedAdsLastFromSaveToSave) {
    auto& service = Get<ISavePersistentObjectsService>();
    service.AddInventoryRvWatchedData("M15");
    service.AddInventoryRvData("Bus", 2);
    // Ads watched before the first save are already held in the service's data.
    EXPECT_THAT(service.SavedMapData()->InventoryRewardsData.WatchedRvData, SizeIs(2));
    Shop().GetObject().SetRotation(engine::Euler(0, -90, 0));
    const SavedMapData first = SaveAndRead();
    const ObjectPersistentData& shop = first.BuildingsData.ObjectPersistentData.at(0);
    EXPECT_TRUE(first.Saved);
    // Saving lets go of the data in memory, so the counts for the next save have to come from the
    // file.
    EXPECT_FALSE(service.SavedMapData());
    EXPECT_THAT(shop.LocalId, MatchesRegex("Building_[0-9a-f]{8}(-[0-9a-f]{4}){3}-[0-9a-f]{12}"));
    // A heading of -90 is stored as 270.
    EXPECT_NEAR(shop.Rotation.Y, 270, 0.01f);

    // The two calls count differently. A watched ad adds one, so M15 goes from 1 to 2, while
    // AddInventoryRvData sets the number, so Bus goes from 2 to 3 and not to 5.
    service.AddInventoryRvWatchedData("M15");
    service.AddInventoryRvData("Bus", 3);
    Code::Logic::Building& doomed = Shop(Site + engine::Vec3(0, 30, 0));
    Sofa(Site + engine::Vec3(0, 31, 0));
    // The sofa was put into this building, a metre above its base, and goes with it: the second
    // save has no furniture at all.
    doomed.Remove();
    Shop(Site + engine::Vec3(0, 60, 0));
    const SavedMapData second = SaveAndRead();
    ASSERT_THAT(second.BuildingsData.ObjectPersistentData, SizeIs(2));
    // The first building keeps both its id and its place in the list, and the new one gets an id
    // of its own.
    EXPECT_EQ(second.BuildingsData.ObjectPersistentData[0].LocalId, shop.LocalId);
    EXPECT_NE(second.BuildingsData.ObjectPersistentData[1].LocalId, shop.LocalId);
    EXPECT_THAT(second.InteriorData.ObjectPersistentData, SizeIs(0));
    EXPECT_THAT(second.InventoryRewardsData.WatchedRvData, ElementsAre(FieldsAre("M15", 2), FieldsAre("Bus", 3)));

    QuitToMenu();
    StartQuietTown();
    // A new game in the same town starts with no counts, although the file still has them.
    EXPECT_THAT(service.SavedMapData()->InventoryRewardsData.WatchedRvData, SizeIs(0));
}

TEST_F(MapSave, DamagedEntriesAreLeftOutAndTheRestLoads) {
    // The first four entries each fail in another way: an Id that can't be found, no Position, a
    // null within Rotation and a null entry. Only the Bed is whole.
    const std::string json = R"({"Saved":true, "InteriorData":{"ObjectPersistentData":[
        {"Id":"Gone", "Position":{"X":0,"Y":0,"Z":-9}, "Rotation":{"X":0,"Y":0,"Z":0}},
        {"Id":"Sofa", "Rotation":{"X":0,"Y":0,"Z":0}},
        {"Id":"Sofa", "Position":{"X":0,"Y":0,"Z":-9}, "Rotation":{"X":0,"Y":null,"Z":0}},
        null,
        {"Id":"Bed", "LocalId":"Interior_1", "Position":{"X":5,"Y":0,"Z":-9}, "Rotation":{"X":0,"Y":90,"Z":0}}]}})";
    GetEngine().Get<engine::DataFolder>().Write(File, JSONDataService::EncryptDecrypt(json, JSONDataService::Key));
    // Has to exist before the load to catch its messages.
    const engine::log::Capture log;
    LoadGame();
    ASSERT_THAT(Spawning().PersistentInterior(), SizeIs(1));
    EXPECT_EQ(Spawning().PersistentInterior()[0]->LocalId(), "Interior_1");
    // One message for each dropped entry and no error: a damaged entry must not stop the load.
    EXPECT_THAT(log.messages, testing::Contains(testing::HasSubstr("is left out")).Times(4));
    EXPECT_THAT(log.errors, SizeIs(0));
}

TEST_F(MapSave, APortalStartsItsMapAfreshAfterAMapWasLoadedFromItsSave) {
    using Code::Logic::MapType;
    const std::string airport = Get<IStaticDataService>().MapsStaticData().GetMapData(MapType::Airport)->SceneName;
    const auto write = [&](const std::string& scene, const std::string& json) {
        GetEngine().Get<engine::DataFolder>().Write(PersistentDataPath::SavedMapDataPath(scene),
                                                    JSONDataService::EncryptDecrypt(json, JSONDataService::Key));
    };
    write(airport, R"({"Saved":true, "InteriorData":{"ObjectPersistentData":[
        {"Id":"Bed", "LocalId":"Interior_1", "Position":{"X":5,"Y":0,"Z":-9}, "Rotation":{"X":0,"Y":90,"Z":0}}]}})");
    // The town needs a save too, if only an empty one, for LoadGame to open it below.
    write("Fallowmere_Buildings", R"({"Saved":true})");
    LoadGame(MapType::Airport);
    // Shows that the airport's save is good, so the empty list at the end can't come from a file
    // that failed to load.
    ASSERT_THAT(Spawning().PersistentInterior(), SizeIs(1));

    LoadGame();
    const engine::Object& portal = *GetScene().Find("AirportPortal");
    // Puts the hero 19 metres in front of the portal and turns him by 180 degrees, so that he
    // faces it.
    Teleport(portal.TransformPoint({0, 0, 19}), engine::EulerAngles(portal.Rotation()).y + 180);
    // The walk ends as soon as the ad shows, because the portal opens only after it.
    WalkTo(portal.Find("Gate")->Position(), [&] { return StandIns().IsAdShowing(); });
    WatchAd();
    WaitForScene(airport);
    EXPECT_THAT(Spawning().PersistentInterior(), SizeIs(0));
}

TEST_F(MapSave, ASavedVehicleComesBackWhereItStoodAndFacingTheSameWay) {
    const std::string json = R"({"Saved":true, "PlayerVehiclesData":{"ObjectPersistentData":[
        {"Id":"Hatchback", "LocalId":"Vehicle_1", "Position":{"X":4,"Y":0,"Z":-20}, "Rotation":{"X":0,"Y":135,"Z":0}},
        {"Id":"Pickup", "LocalId":"Vehicle_2", "Position":{"X":-6,"Y":0,"Z":-24}, "Rotation":{"X":0,"Y":300,"Z":0}}]}})";
    GetEngine().Get<engine::DataFolder>().Write(File, JSONDataService::EncryptDecrypt(json, JSONDataService::Key));
    LoadGame();
    // Without people and traffic nothing can push the parked vehicles, and the second that follows
    // lets them settle.
    RemovePopulation();
    Player().Wait(1);
    struct Pose {
        const char* localId;
        engine::Vec3 position;
        float heading;
    };
    for (const Pose& saved : {Pose{"Vehicle_1", {4, 0, -20}, 135}, Pose{"Vehicle_2", {-6, 0, -24}, 300}}) {
        SCOPED_TRACE(saved.localId);
        const auto vehicles = GetScene().FindAll<Code::Logic::Vehicle>();
        // Looks them up by LocalId, so the test does not rest on the order in which they load.
        const auto found = std::ranges::find(vehicles, std::string(saved.localId), &Code::Logic::Vehicle::LocalId);
        ASSERT_NE(found, vehicles.end());
        const engine::Object& vehicle = (*found)->GetObject();
        EXPECT_LT(glm::length(engine::Horizontal(vehicle.Position() - saved.position)), 0.1f);
        EXPECT_NEAR(vehicle.Position().y, saved.position.y, 0.2f);
        // Compares whole rotations, so a vehicle that tips over fails too, and 300 and -60 degrees
        // count as the same heading.
        EXPECT_LT(engine::AngleBetween(vehicle.Rotation(), engine::Euler(0, saved.heading, 0)), 1);
    }
}

TEST(SaveDate, IsMonthFirstOnTheTwentyFourHourClock) {
    // In std::tm months count from 0 and years from 1900, so 2 is March and 126 is 2026.
    const std::tm date{.tm_sec = 9, .tm_min = 7, .tm_hour = 14, .tm_mday = 5, .tm_mon = 2, .tm_year = 126};
    EXPECT_EQ(Code::Helpers::DateConverter::ConvertDateToString(date), "03/05/2026 14:07:09");
}

} // namespace
