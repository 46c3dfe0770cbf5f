/*
 * Checks the lookups over the game's static data: weapon types to ids and back, prefabs and
 * entries by id, and colours from hex strings. The lookup test fills the assets by hand with
 * duplicate and empty entries, because which match wins is what it pins down.
 */
#include "frame/staticdata/ColorStaticData.h"
#include "frame/staticdata/StaticDataService.h"
#include "support/engine/EngineTest.h"

namespace {

using namespace Code::Services;
using namespace Code::StaticData;
using Code::Logic::WeaponType;
using StaticData = support::EngineTest;

TEST_F(StaticData, WeaponIdsAreTheTypeNamesButForOne) {
    for (int value = 0; value <= 15; ++value) {
        const auto type = static_cast<WeaponType>(value);
        EXPECT_EQ(IStaticDataService::WeaponTypeById(IStaticDataService::WeaponIdByType(type)), type);
    }
    EXPECT_EQ(IStaticDataService::WeaponIdByType(WeaponType::AK_74), "AK-74");
    // One past the last type the loop covers, 16 falls back to the id "None".
    EXPECT_EQ(IStaticDataService::WeaponIdByType(static_cast<WeaponType>(16)), "None");
    // Ids are matched exactly: the enumerator's own spelling, another letter case and an empty id
    // each give None.
    for (const char* id : {"AK_74", "scar", ""})
        EXPECT_EQ(IStaticDataService::WeaponTypeById(id), WeaponType::None) << id;
}

TEST_F(StaticData, TemplateLookupsGiveTheLastMatchAndEntryLookupsTheFirst) {
    StaticDataService::Assets assets;
    assets.inventory.WeaponDatas = {{"AK-74", "First"}, {"GravityGun", "Gun"}, {"AK-74", "Last"}};
    // "Both" stands in two lists to show that vehicles are searched before machinery, while
    // "Crane" shows that machinery is searched too.
    assets.inventory.VehicleDatas = {{"Both", "Vehicle"}};
    assets.inventory.MachineryDatas = {{"Both", "Machine"}, {"Crane", "Crane"}};
    assets.weaponsOffer.WeaponDatas = {{"", WeaponType::M15, "First"}, {}, {"", WeaponType::M15, "Last"}};
    StaticDataService service(_engine.GetContent(), assets);
    const InventoryStaticData& inventory = service.InventoryStaticData();

    EXPECT_EQ(service.GetWeaponPrefab(WeaponType::AK_74).Path(), "Last");
    EXPECT_EQ(service.GetWeaponOfferPrefab(WeaponType::M15).Path(), "Last");
    EXPECT_FALSE(service.GetProjectilePrefab(WeaponType::Bazooka));
    EXPECT_EQ(inventory.TryGetWeaponData("AK-74")->Prefab.Path(), "First");
    EXPECT_EQ(inventory.TryGetVehicleData("Both")->Prefab.Path(), "Vehicle");
    EXPECT_NE(inventory.TryGetVehicleData("Crane"), nullptr);
    // Of the three weapon entries the GravityGun is left out, and the repeated AK-74 still counts
    // twice.
    EXPECT_EQ(service.WeaponsDataWithoutGGun().size(), 2u);
    // The empty offer in the middle is skipped, but the duplicate M15 is kept.
    EXPECT_THAT(service.WeaponTypes(), testing::ElementsAre(WeaponType::M15, WeaponType::M15));
}

TEST_F(StaticData, ColoursAreReadFromHex) {
    ColorStaticData::Initialize();
    EXPECT_EQ(ColorStaticData::RedSelectionMaterialColor(), (engine::Color{1, 107 / 255.0f, 101 / 255.0f, 1}));
    // The prefix is dropped and eight digits carry alpha last, so 00 ff 00 00 reads as green with
    // zero alpha.
    EXPECT_EQ(ColorStaticData::HexToColor("0x#00ff0000"), (engine::Color{0, 1, 0, 0}));
    EXPECT_THROW(ColorStaticData::HexToColor("FFG000"), std::invalid_argument);
}

} // namespace
