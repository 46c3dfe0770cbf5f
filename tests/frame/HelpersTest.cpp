/*
 * Checks the small helpers one by one: layer masks, shortened money texts, the logger's switch and
 * the test for a tablet.
 */
#include "engine/core/Names.h"
#include "frame/helpers/CounterExtension.h"
#include "frame/helpers/LayersData.h"
#include "frame/helpers/LoggerHelper.h"
#include "frame/helpers/ScreenDevice.h"
#include "support/engine/EngineTest.h"

namespace {

using namespace Code::Helpers;
using namespace Code::StaticData;
using Helpers = support::EngineTest;

TEST_F(Helpers, LayerTypesAgreeWithTheContentsTable) {
    // Goes through the table's whole capacity, so a layer named on one side only fails as well.
    for (int layer = 0; layer < engine::LayerTable::Capacity; ++layer)
        EXPECT_EQ(engine::EnumName(static_cast<LayerType>(layer)), _engine.Layers().NameOf(layer));
    EXPECT_EQ(LayersData::LayerByTypes({LayerType::Ground, LayerType::Car}),
              _engine.Layers().MaskOf({"Ground", "Car"}));
}

TEST_F(Helpers, MoneyIsShortenedFromTenThousandOn) {
    // The unit is chosen before rounding, so 999999 gives 1000.00K and not 1.00M. Negative amounts
    // are written out in full, and -0.2 loses its sign when rounded to 0. The last units differ
    // only in case: q for 2e15, Q for 2e18.
    const std::pair<float, const char*> cases[] = {
        {-0.2f, "0"},         {2.5f, "3"},      {-123456, "-123,456"}, {9999, "9,999"}, {10000, "10.00K"},
        {999999, "1000.00K"}, {1e6f, "1.00M"},  {1e9f, "1000.00M"},    {2e9f, "2.00B"}, {2e12f, "2.00T"},
        {2e15f, "2.00q"},     {2e18f, "2.00Q"}, {2e21f, "2.00s"}};
    for (const auto& [number, text] : cases)
        EXPECT_EQ(CounterExtension::NumberConvertedString(number), text);
    EXPECT_EQ(CounterExtension::NumberConvertedStringWithoutDecimal(12350), "12K");
    EXPECT_EQ(CounterExtension::NumberToStringSeparated(1234567.5f), "1,234,567.50");
}

TEST_F(Helpers, TheLoggerIsSilentUntilSwitchedOn) {
    engine::log::Capture log;
    LoggerHelper::LogError("Tag", "unheard");
    LoggerHelper::SetUseLogging(true);
    LoggerHelper::LogError("Tag", "heard");
    // The switch is static and outlasts this test, so it is put back.
    LoggerHelper::SetUseLogging(false);
    EXPECT_THAT(log.errors, testing::ElementsAre("[Tag]: heard"));
}

TEST_F(Helpers, ATabletIsLargeMobileAndNotTooLong) {
    // The second case differs from the first only in its flag. The last is 2.22 times as long as
    // it is wide, the first only 1.33 times.
    EXPECT_TRUE((ScreenDevice{{2048, 1536}, 264, true}.IsTablet()));
    EXPECT_FALSE((ScreenDevice{{2048, 1536}, 264, false}.IsTablet()));
    EXPECT_FALSE((ScreenDevice{{1920, 1080}, 400, true}.IsTablet()));
    EXPECT_FALSE((ScreenDevice{{2400, 1080}, 300, true}.IsTablet()));
}

} // namespace
