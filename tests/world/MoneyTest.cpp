/*
 * Checks the money balance through the service, the on-screen counter and restarts, which show
 * what was stored between runs.
 */
#include "support/game/Play.h"

#include "frame/saves/JSONDataService.h"
#include "frame/saves/PersistentDataPath.h"
#include "world/money/ConsumablesService.h"

namespace support {
namespace {

using Code::Services::IConsumablesService;
using Code::Services::IPersistentDataService;
using Code::Services::PersistentDataPath;
using Money = Play;

TEST_F(Money, TheCounterFollowsTheBalanceWhichOutlastsTheRunAndNeverGoesNegative) {
    StartQuietTown();
    const engine::Object& counter = Player().Find("MoneyCounter");
    Get<IConsumablesService>().AddMoney(1000);
    // The counter swells to about 1.1 shortly after a gain and is back at exactly 1 once the
    // second wait is over.
    Player().Wait(0.14);
    EXPECT_NEAR(counter.LocalScale().x, 1.1, 0.02);
    Get<IConsumablesService>().AddMoney(250);
    // A negative amount is ignored: 1000 + 250 stays 1,250 instead of dropping to 1,180.
    Get<IConsumablesService>().AddMoney(-70);
    Player().Wait(0.16);
    EXPECT_EQ(counter.LocalScale().x, 1);
    EXPECT_EQ(Player().TextOf("MoneyCounter"), "1,250");

    Restart();
    EXPECT_EQ(Get<IConsumablesService>().Money().Count(), 1250);
    const engine::log::Capture log;
    // The message carries the shortfall, 1250 - 1300 = -50, while the balance found after the
    // restart is 0.
    Get<IConsumablesService>().SpendMoney(1300);
    EXPECT_THAT(log.messages, testing::ElementsAre("Not enough money. Current count: -50"));
    Restart();
    EXPECT_EQ(Get<IConsumablesService>().Money().Count(), 0);
}

TEST_F(Money, AStoredBalanceAtOrBelowZeroStartsAtZeroAndAPositiveOneIsKept) {
    for (const auto& [stored, expected] : {std::pair{-40.f, 0.f}, {0.f, 0.f}, {12.5f, 12.5f}}) {
        // The balance is read when a run starts, so the record is saved first and the restart
        // picks it up.
        Get<IPersistentDataService>().SaveData(PersistentDataPath::ConsumablesDataPath,
                                               Code::Data::ConsumablesData{stored});
        Restart();
        EXPECT_EQ(Get<IConsumablesService>().Money().Count(), expected) << "stored " << stored;
    }
}

} // namespace
} // namespace support
