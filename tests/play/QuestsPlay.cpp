/*
 * Earns the common quests by playing, claims their rewards and checks the money against the static
 * data. The first half removes spawned objects, destroys characters and cars, drives, saves and
 * climbs, which leaves the quests ready to claim. The second half restarts the game to see that
 * money and quest levels were kept, then puts one quest just short of its last step and checks
 * that the reward is paid once.
 */
#include "actors/vehicles/Vehicle.h"
#include "frame/saves/JSONDataService.h"
#include "frame/saves/PersistentDataPath.h"
#include "frame/staticdata/StaticDataService.h"
#include "player/damage/Damagable.h"
#include "support/game/Play.h"
#include "ui/hud/GameWindowsCanvas.h"
#include "ui/quests/QuestInfoUI.h"
#include "world/money/ConsumablesService.h"
#include "world/quests/QuestsService.h"

namespace support {

using namespace Code;
using engine::Object;
using Logic::QuestId;
using Tab = UI::InventoryTabType;

TEST_F(Play, EveryQuestPays) {
    const auto money = [&] { return Get<Services::IConsumablesService>().Money().Count(); };
    const auto badgeShows = [&] {
        return Get<UI::GameWindowsCanvas>().QuestsIndicatorRoot().Children().at(0)->ActiveSelf();
    };
    const auto claimButton = [&](QuestId id) -> Object& {
        // Rows are matched by quest id, not by their place in the list, and the quest must have a
        // row.
        const auto rows = GetScene().FindAll<UI::QuestInfoUI>();
        return Player().ScrollTo(*(*std::ranges::find(rows, id, &UI::QuestInfoUI::Id))->GetObject().Find("Claim"));
    };
    const auto destroy = [&](const Object& target, std::string_view weapon) {
        SelectItem(Tab::Weapons, std::string(weapon));
        CloseInventory();
        Player().Wait(0.5);
        LookAt(target.Position() + engine::axis::Up * 0.9f);
        Player().Hold("FireButton");
        Player().WaitUntil([&] { return !target.Require<Logic::Damagable>().IsAlive(); }, 10,
                           target.Name() + " to be destroyed");
        Player().Release("FireButton");
    };

    StartQuietTown();
    EXPECT_FALSE(badgeShows());
    // Each object is removed as soon as it is placed, so it is not in the way of the next. The
    // first element names std::pair and the rest take their type from it.
    for (const auto& [tab, id] : {std::pair(Tab::Buildings, "Cottage"),
                                  {Tab::Buildings, "Cafe"},
                                  {Tab::Interior, "Sofa"},
                                  {Tab::Interior, "Sofa"},
                                  {Tab::Interior, "Bed"},
                                  {Tab::Enemies, "Thug"},
                                  {Tab::Enemies, "Skeleton"}})
        Spawn(tab, id).Require<Logic::IRemovableObject>().Remove();
    EXPECT_TRUE(badgeShows());

    destroy(Spawn(Tab::Characters, "Student", {{-4, 0, -8}}), "Pistol_01");
    destroy(Spawn(Tab::Characters, "Baker", {{4, 0, -8}}), "Revolver");
    for (const char* id : {"Hatchback", "Saloon"}) {
        Logic::Vehicle& car = PlaceVehicle(id, {0, 0, -8});
        StandBeside(car);
        EnterVehicle(car);
        LeaveVehicle();
        // Steps back to 12 from the car before shooting. Removing the wreck afterwards frees the
        // spot for the next car.
        Teleport({0, 0, -20});
        destroy(car.GetObject(), "Revolver");
        car.Remove();
        SaveGame();
    }
    Player().Tap("GunButton");
    const Object& tower = *GetScene().Find("Tower");
    const Object& ladder = *tower.Find("Ladder");
    Teleport(tower.Find("LadderFoot")->Position(), engine::EulerAngles(ladder.Rotation()).y + 180);
    Player().Push("Stick", {0, 1});
    Player().WaitUntil([&] { return HeroPosition().y > 6; }, 5, "the climb");
    Player().Release("Stick");
    Teleport({0, 0, -20});

    Player().Tap("QuestsButton");
    Player().Shot("QuestsToClaim");
    float earned = 0;
    for (const auto& quest : Get<Services::IStaticDataService>().QuestsStaticData().CommonQuestsData) {
        SCOPED_TRACE(engine::EnumName(quest.Id));
        // The badge must stay until the last reward is taken, so it is checked before each claim
        // and found gone after the loop.
        EXPECT_TRUE(badgeShows());
        Object& claim = claimButton(quest.Id);
        ASSERT_EQ(Player().TextOf(claim), "获得");
        Player().Tap(claim);
        EXPECT_EQ(Player().TextOf(claim), "处理");
        // Adds this reward to the running total within the comparison, so a wrong payment shows up
        // at the quest that caused it.
        EXPECT_EQ(money(), earned += quest.QuestChains[0].MoneyReward);
    }
    EXPECT_FALSE(badgeShows());
    Player().Wait(1.2);
    Player().Shot("QuestCoins");

    Restart();
    EXPECT_EQ(money(), earned);
    Data::QuestsProgressData progress = Get<Services::IQuestsService>().QuestsProgressData();
    EXPECT_THAT(
        progress.CommonQuestsData,
        testing::AllOf(testing::SizeIs(10), testing::Each(testing::Field(&Data::CommonQuestData::QuestLevel, 2))));

    // A copy, since it is still used after the restarts below.
    const auto last = Get<Services::IStaticDataService>()
                          .QuestsStaticData()
                          .GetCommonQuestData(QuestId::SaveGame)
                          ->QuestChains.back();
    *progress.TryGetCommonQuestData(QuestId::SaveGame) = {QuestId::SaveGame, last.Level, last.Requirement - 1};
    // The progress is one short of the last requirement, so a single SaveGame completes the quest.
    Get<Services::IPersistentDataService>().SaveData(Services::PersistentDataPath::QuestsProgressDataPath, progress);
    // The first run earns and claims the last reward. The second saves and taps again, and the
    // total must stay the same.
    for (int run = 0; run < 2; ++run) {
        Restart();
        StartQuietTown();
        SaveGame();
        Player().Tap("QuestsButton");
        // The point is fixed before the first tap, so the second tap lands on the same spot and
        // must not pay again.
        const engine::Vec2 claim = Player().MiddleOf(claimButton(QuestId::SaveGame));
        Player().TapAt(claim);
        Player().TapAt(claim);
        EXPECT_EQ(Player().TextOf(claimButton(QuestId::SaveGame)), "Obtained");
        EXPECT_EQ(money(), earned + last.MoneyReward);
    }
}

} // namespace support
