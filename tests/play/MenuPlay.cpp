/*
 * Walks through the menu's screens as a player would: starting a map, paying for one with an ad,
 * and loading a saved one. Analytics events are part of what is checked. TakeEvents hands over
 * what has gathered since its last call, so tests also call it just to discard earlier events, and
 * ElementsAre then demands exactly the listed ones in that order.
 */
#include "frame/saves/JSONDataService.h"
#include "frame/saves/SavedMapData.h"
#include "support/game/Play.h"

namespace {

using Code::Logic::MapType;
using Code::Services::IPersistentDataService;
using Code::Services::PersistentDataPath;
using support::Play;
using testing::ElementsAre;

TEST_F(Play, MenuToTownAndBack) {
    EXPECT_THAT(TakeEvents(), ElementsAre(R"(SceneLoaded {"Menu":""})", "GameLoaded"));
    EXPECT_EQ(StandIns().Social().activations, 1);
    Player().Wait(0.7);
    EXPECT_TRUE(Player().IsShown("NewGame/Hand"));
    EXPECT_TRUE(Player().IsShown("AdBanner"));

    std::vector<std::size_t> objectCounts;
    std::vector<int> subscriptionCounts;
    // Two identical rounds, with objects and subscriptions counted back in the menu after each.
    // Comparing the rounds with each other, not with the first menu, lets things that are created
    // once and kept go unnoticed, while anything added per visit shows.
    for (const bool first : {true, false}) {
        EXPECT_FALSE(Player().IsShown("Stick"));
        EXPECT_FALSE(Player().IsShown("MenuButton"));
        Player().Tap("NewGame");
        Player().Tap("PlayFree");
        EXPECT_TRUE(Player().IsShown("LoadingCurtain"));
        if (first)
            Player().ShotAtEverySize("Curtain");
        WaitForScene("Fallowmere_Buildings");
        EXPECT_TRUE(Player().CanTap("Stick"));

        Player().Tap("MenuButton");
        Player().Tap("QuitButton");
        Player().Wait(0.3);
        // The stick cannot be tapped while the quit popup is open. Cancelling it must leave the
        // game running, so that QuitToMenu can go through the whole path again.
        EXPECT_FALSE(Player().CanTap("Stick"));
        Player().Tap("QuitPopup/Cancel");
        QuitToMenu();

        EXPECT_THAT(TakeEvents(),
                    ElementsAre(R"(PlayButtonClick_Map {"Fallowmere_Buildings":""})",
                                R"(SceneLoaded {"Fallowmere_Buildings":""})", R"(SceneLoaded {"Menu":""})"));
        EXPECT_FALSE(Player().IsShown("NewGame/Hand"));
        objectCounts.push_back(GetScene().ObjectCount());
        subscriptionCounts.push_back(engine::Subscription::LiveCount());
    }
    EXPECT_EQ(objectCounts[0], objectCounts[1]);
    EXPECT_EQ(subscriptionCounts[0], subscriptionCounts[1]);
}

// Covers the three outcomes of asking for an ad: closed early, watched to the end, and none
// available.
TEST_F(Play, PaidMapNeedsAnAd) {
    constexpr auto Click = R"(PlayButtonClick_Map {"Airport":""})";
    constexpr auto Started = R"(RV started {"PlayMap_Airport":"Applovin"})";
    TakeEvents();
    Player().Tap("NewGame");
    Player().Tap("List/Airport");
    EXPECT_FALSE(Player().IsShown("PlayFree"));

    Player().Tap("PlayForAd");
    Player().Wait(1.2);
    EXPECT_EQ(Player().TextOf("AdCard/Seconds"), "2");
    CloseAd();
    // A closed ad must not start the map later either, hence the 4 s before the scene is checked.
    // Its events have a start but no completion.
    Player().Wait(4);
    EXPECT_EQ(GetScene().ActiveName(), "Menu");
    EXPECT_TRUE(Player().IsShown("Airport/IndicatorUI"));
    EXPECT_THAT(TakeEvents(), ElementsAre(Click, Started));

    Player().Tap("PlayForAd");
    WatchAd();
    WaitForScene("Airport");
    EXPECT_THAT(TakeEvents(), ElementsAre(Click, Started, R"(RV completed {"PlayMap_Airport":"Applovin"})",
                                          R"(SceneLoaded {"Airport":""})"));

    // The changed option is followed by a restart, so the game comes up again without any ads to
    // offer.
    _options.ads = sdk::AdSupply::For(sdk::AdsMode::None);
    Restart();
    Player().Tap("NewGame");
    // The Airport's indicator was still there after the closed ad and is gone now that the map has
    // been played, even across the restart. The Meadow's remains.
    EXPECT_FALSE(Player().IsShown("Airport/IndicatorUI"));
    EXPECT_TRUE(Player().IsShown("Meadow/IndicatorUI"));
    Player().Tap("List/Airport");
    Player().WaitFor("PlayForAd");
    TakeEvents();
    Player().Tap("PlayForAd");
    Player().Wait(0.3);
    EXPECT_FALSE(Player().CanTap("PlayForAd"));
    Player().Tap("FailedAdPopup/Apply");
    EXPECT_TRUE(Player().CanTap("PlayForAd"));
    // Only the click is reported, as no ad ever started.
    EXPECT_THAT(TakeEvents(), ElementsAre(Click));
}

// Starts with no saves at all, then writes two entries straight into the store to see which one
// the screen lists.
TEST_F(Play, LoadScreenListsTheSavedMaps) {
    Player().Tap("LoadGame");
    EXPECT_TRUE(Player().IsShown("NoSaves"));
    EXPECT_FALSE(Player().IsShown("LoadSave"));
    Player().Tap("Back");
    EXPECT_TRUE(Player().CanTap("NewGame"));

    using Code::Data::SavedMapData;
    auto& store = Get<IPersistentDataService>();
    // Saved is not set here, so this entry has a date but must stay off the list. The Meadow's
    // entry sets it and is shown with its date text unchanged.
    store.SaveData(PersistentDataPath::SavedMapDataPath("Airport"), SavedMapData{.Date = "never"});
    store.SaveData(PersistentDataPath::SavedMapDataPath("Meadow"),
                   SavedMapData{.Date = "03/05/2026 14:07:09", .Saved = true});
    Restart();
    Player().Tap("LoadGame");
    EXPECT_FALSE(Player().IsShown("List/Airport"));
    EXPECT_EQ(Player().TextOf("Description"), "03/05/2026 14:07:09");
    Player().ShotAtEverySize("SavedGames");
    Player().Tap("Back");

    LoadSavedMap(MapType::Meadow);
    // The service is fetched again, since the earlier reference dates from before the restart.
    EXPECT_TRUE(Get<IPersistentDataService>().LoadedData());
    QuitToMenu();
    StartMap(MapType::Construction);
    // A map started anew must not pick up the save that was loaded for the previous one.
    EXPECT_FALSE(Get<IPersistentDataService>().LoadedData());
    QuitToMenu();
    Player().Tap("NewGame");
    EXPECT_TRUE(Player().IsShown("Meadow/IndicatorUI"));
}

} // namespace
