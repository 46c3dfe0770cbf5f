/*
 * Covers quest progress from the events that feed it to the rewards, the window and the effects
 * that show it. Tests raise the game's static events or store a progress record and restart, then
 * read the quest's entry back from the service. A level that reaches its requirement waits for
 * GetReward, which pays out and moves on to the next level, or closes the chain after the last.
 * Analytics events pile up until TakeEvents collects them, so tests that check them empty the list
 * first.
 */
#include "engine/ui/Button.h"
#include "frame/saves/JSONDataService.h"
#include "frame/saves/PersistentDataPath.h"
#include "frame/staticdata/StaticDataService.h"
#include "player/character/PlayerHeightTracker.h"
#include "player/weapons/BaseWeapon.h"
#include "support/game/Play.h"
#include "ui/popups/SaveProgressUI.h"
#include "ui/quests/QuestInfoUI.h"
#include "world/money/ConsumablesService.h"
#include "world/quests/QuestsService.h"
#include "world/rewards/RewardEffectService.h"

namespace {

using namespace Code;
using Logic::QuestId;
using Logic::WeaponType;
using testing::ElementsAre;
using testing::IsEmpty;

class Quests : public support::Play {
protected:
    Services::IQuestsService& Service() { return Get<Services::IQuestsService>(); }

    // Returns a copy, so progress has to be fetched anew after each event. The quest must be in
    // the list, as the result of the search is used without a check.
    Data::CommonQuestData Entry(QuestId id) {
        return *std::ranges::find(Service().QuestsProgressData().CommonQuestsData, id, &Data::CommonQuestData::Id);
    }

    // Stores a record with this one quest only, restarts so that it is loaded, and drops the
    // events of the start so that a test sees just its own.
    void RestartWith(Data::CommonQuestData stored) {
        Get<Services::IPersistentDataService>().SaveData(Services::PersistentDataPath::QuestsProgressDataPath,
                                                         Data::QuestsProgressData{{stored}});
        Restart();
        TakeEvents();
    }
};

TEST_F(Quests, WildStoredProgressIsBroughtIntoRange) {
    struct Case {
        int level;
        float count;
        int expectedLevel;
        float expectedCount;
    };
    // Levels are held between 1 and the chain's last, here 5, and counts become whole numbers from
    // 0 to 2^31: -7 turns into 0, 2.9 into 2 and 1e30 into 2147483648.
    for (const auto& [level, count, expectedLevel, expectedCount] :
         {Case{-4, -7, 1, 0}, Case{99, 2.9f, 5, 2}, Case{0, 1e30f, 1, 0x1p31f}}) {
        RestartWith({QuestId::SaveGame, level, count});
        EXPECT_EQ(Entry(QuestId::SaveGame).QuestLevel, expectedLevel);
        EXPECT_EQ(Entry(QuestId::SaveGame).CurrentCount, expectedCount);
    }
    // The last case left level 1 with a count far above its requirement, so one more save adds
    // nothing to announce.
    UI::SaveProgressUI::ProgressSaved.Raise();
    EXPECT_THAT(TakeEvents(), IsEmpty()) << "a level that was complete when stored is not announced again";
    EXPECT_EQ(Logic::WholeCount(engine::Infinity), 0);
}

TEST_F(Quests, ARequirementBelowOneIsAContentError) {
    engine::Content& content = GetEngine().GetContent();
    content.Define("Bad", "data",
                   R"({"CommonQuestsData": [{"Id": "SaveGame", "QuestChains": [{"Requirement": 0.5}]}]})");
    EXPECT_THROW(content.Load<StaticData::QuestsStaticData>("Bad"), engine::ContentError);
}

TEST_F(Quests, NewValuesAreRememberedWhileALevelWaitsAndCountAfterTheClaim) {
    TakeEvents();
    // The repeated M15 counts once. M15 and SCAR complete the first level at 2, and the Marker is
    // remembered but not counted while the reward waits.
    for (const WeaponType type : {WeaponType::M15, WeaponType::M15, WeaponType::SCAR, WeaponType::Marker})
        Logic::BaseWeapon::OnShot.Raise(type);
    EXPECT_EQ(Entry(QuestId::UseWeapons).CurrentCount, 2);

    // The claim opens the next level, which takes in the Marker at once and goes on from 2 to 3
    // without starting over.
    Service().GetReward(QuestId::UseWeapons);
    EXPECT_EQ(Entry(QuestId::UseWeapons).CurrentCount, 3);
    EXPECT_THAT(TakeEvents(),
                ElementsAre(R"(QuestCompleted {"UseWeapons":"1"})", R"(QuestRewardClaimed {"UseWeapons":"1"})"));

    Restart();
    // The weapons already used are stored too, so the Marker is not new after a restart.
    Logic::BaseWeapon::OnShot.Raise(WeaponType::Marker);
    EXPECT_EQ(Entry(QuestId::UseWeapons).CurrentCount, 3);
}

TEST_F(Quests, EachClaimPaysItsLevelAndStartsTheNextUntilTheLastIsClaimedForGood) {
    // The chain is copied, so it stays valid through the restart further down.
    const auto chain =
        Get<Services::IStaticDataService>().QuestsStaticData().GetCommonQuestData(QuestId::SaveGame)->QuestChains;
    ASSERT_GE(chain.size(), 3u) << "the chain needs a level between its first and its last";
    float paid = 0;
    // Levels count from 1 and the chain from 0, so level n is described by chain[n - 1].
    for (int level = 1; level <= std::ssize(chain); ++level) {
        while (Entry(QuestId::SaveGame).CurrentCount < chain[level - 1].Requirement)
            UI::SaveProgressUI::ProgressSaved.Raise();
        Service().GetReward(QuestId::SaveGame);
        paid += chain[level - 1].MoneyReward;
        EXPECT_EQ(Get<Services::IConsumablesService>().Money().Count(), paid) << "level " << level;
        // A claim before the last moves to the next level with a count of 0. The last claim keeps
        // level and count where they are and sets ObtainedReward instead.
        const bool last = level == std::ssize(chain);
        EXPECT_EQ(Entry(QuestId::SaveGame).QuestLevel, last ? level : level + 1) << "level " << level;
        EXPECT_EQ(Entry(QuestId::SaveGame).ObtainedReward, last) << "level " << level;
        EXPECT_EQ(Entry(QuestId::SaveGame).CurrentCount, last ? chain[level - 1].Requirement : 0) << "level " << level;
    }
    Restart();
    UI::SaveProgressUI::ProgressSaved.Raise();
    EXPECT_EQ(Entry(QuestId::SaveGame).QuestLevel, std::ssize(chain));
    EXPECT_TRUE(Entry(QuestId::SaveGame).ObtainedReward);
    EXPECT_EQ(Entry(QuestId::SaveGame).CurrentCount, chain.back().Requirement)
        << "a chain claimed for good counts no more";
}

TEST_F(Quests, TheWindowFillsInEachRowsRequirementLevelAndCount) {
    // The three entries cover the states a row can show here: complete and waiting for its claim,
    // still in progress, and claimed for good.
    Get<Services::IPersistentDataService>().SaveData(
        Services::PersistentDataPath::QuestsProgressDataPath,
        Data::QuestsProgressData{
            {{QuestId::ReachHeight, 1, 9}, {QuestId::UseWeapons, 3, 2}, {QuestId::SaveGame, 5, 20, true}}});
    Restart();
    StartQuietTown();
    Player().Tap("QuestsButton");
    struct Row {
        QuestId id;
        const char *description, *level, *count, *claim;
        bool done, claimable;
    };
    // The count is shown as stored, even above the requirement, hence 9/5. Only the waiting row
    // may be claimed, although the obtained one is marked as done as well.
    for (const Row& row :
         {Row{QuestId::ReachHeight, "Reach a height of 5 m", "Lvl. 1", "9/5", "获得", true, true},
          Row{QuestId::UseWeapons, "Fire 7 different weapons", "Lvl. 3", "2/7", "处理", false, false},
          Row{QuestId::SaveGame, "Save your game 20 times", "Lvl. 5", "20/20", "Obtained", true, false}}) {
        SCOPED_TRACE(engine::EnumName(row.id));
        const auto rows = GetScene().FindAll<UI::QuestInfoUI>();
        const engine::Object& shown = (*std::ranges::find(rows, row.id, &UI::QuestInfoUI::Id))->GetObject();
        // The list scrolls, so the row is brought into view before anything is asked about what is
        // shown.
        Player().ScrollTo(*shown.Find("Claim"));
        EXPECT_EQ(Player().TextOf(*shown.Find("Description")), row.description);
        EXPECT_EQ(Player().TextOf(*shown.Find("Level")), row.level);
        EXPECT_EQ(Player().TextOf(*shown.Find("Count")), row.count);
        EXPECT_EQ(Player().TextOf(*shown.Find("Claim/Label")), row.claim);
        EXPECT_EQ(Player().IsShown(*shown.Find("Done")), row.done);
        EXPECT_EQ(Player().IsShown(*shown.Find("Progress")), !row.done);
        EXPECT_EQ(shown.Find("Claim")->Require<engine::Button>().Interactable(), row.claimable);
    }
}

TEST_F(Quests, TheHeightIsTheGreatestSinceTheLastClaim) {
    // 3 is kept over 2, and 7 completes the level of 5 m. While its reward waits, 9 is neither
    // counted nor remembered, unlike a new weapon.
    for (const int height : {3, 2, 7, 9})
        Logic::PlayerHeightTracker::ReachedNewHeight.Raise(height);
    EXPECT_EQ(Entry(QuestId::ReachHeight).CurrentCount, 7);
    Service().GetReward(QuestId::ReachHeight);
    // After the claim the greatest height starts afresh, so even a low 2 counts.
    Logic::PlayerHeightTracker::ReachedNewHeight.Raise(2);
    EXPECT_EQ(Entry(QuestId::ReachHeight).CurrentCount, 2);
}

TEST_F(Quests, TheBadgeGoesOnlyWithTheLastWaitingClaim) {
    int hidden = 0;
    const auto listening = Service().OnIndicatorHideEvent.Subscribe([&] { ++hidden; });
    Logic::PlayerHeightTracker::ReachedNewHeight.Raise(5);
    UI::SaveProgressUI::ProgressSaved.Raise();
    UI::SaveProgressUI::ProgressSaved.Raise();
    Service().GetReward(QuestId::SaveGame);
    // The height quest is still waiting for its claim, so the badge has to stay.
    EXPECT_EQ(hidden, 0);
    Service().GetReward(QuestId::ReachHeight);
    EXPECT_EQ(hidden, 1);
}

TEST_F(Quests, CoinsThatAreStartedAgainInMidBurstAllArriveBeforeTheCanvasHides) {
    const engine::Object& canvas = Get<UI::OverlayEffectsCanvas>().GetObject();
    const auto& coins = canvas.Find("Coins")->Children();
    const auto flying = [&] { return std::ranges::count_if(coins, &engine::Object::ActiveSelf); };
    Get<UI::IRewardEffectsService>().ShowMoneyEffect();
    Player().Wait(0.1);
    // Starts the effect again 0.1 s into the first burst, while coins are still on their way.
    Get<UI::IRewardEffectsService>().ShowMoneyEffect();
    Player().Wait(0.1);
    EXPECT_EQ(flying(), 10);
    Player().WaitUntil([&] { return flying() == std::ssize(coins); }, 0.3);

    // The hidden canvas is tested first, which skips the assignment and leaves lastSeen at the
    // count of the frame before. Fewer than 5 then means that nearly all coins had arrived by the
    // time the canvas went away.
    auto lastSeen = flying();
    Player().WaitUntil([&] { return !canvas.ActiveSelf() || !(lastSeen = flying()); }, 3);
    EXPECT_FALSE(canvas.ActiveSelf());
    EXPECT_LT(lastSeen, 5);
}

} // namespace
