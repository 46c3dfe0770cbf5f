/*
 * Checks windows, selectors, popups, badges, the health bar and hints on top of the menu scene.
 * Where a test needs widgets of its own, Show builds them from a snippet of JSON, and the test
 * then drives them by taps or direct calls. Small doubles stand in for windows, tiles and the save
 * service and record what was done to them, so a test can compare a whole sequence with one
 * expected value.
 */
#include "engine/host/Preferences.h"
#include "engine/ui/Canvas.h"
#include "frame/ads/AdsService.h"
#include "frame/saves/JSONDataService.h"
#include "frame/saves/SavePersistentObjectsService.h"
#include "support/game/Play.h"
#include "ui/UIFactory.h"
#include "ui/badges/IndicatorUI.h"
#include "ui/badges/IndicatorsService.h"
#include "ui/hud/HealthBarUI.h"
#include "ui/popups/SaveProgressUI.h"
#include "ui/windows/OpenCloseWindowButton.h"
#include "ui/windows/SideWindowService.h"

#include <gmock/gmock.h>

namespace {

using namespace Code::Services;
using namespace Code::UI;
using engine::Ref;

class Screens : public support::Play {
protected:
    /// Puts a test template on a canvas over the menu.
    engine::Object& Show(const std::string& children) {
        // The argument holds the members of a JSON object without its outer braces, because they
        // are added here.
        GetEngine().GetContent().Define("Sheet", engine::Template::Kind,
                                        R"({"components": {"Canvas": {"order": 5}}, "children": {)" + children + "}}");
        engine::Object& sheet = GetScene().Instantiate("Sheet");
        // One frame runs before the sheet is handed out, so callers get objects that have been
        // through a step.
        Player().Step();
        return sheet;
    }
};

/// Writes "+" and "-" with its id as it opens and closes.
struct NotingWindow final : WindowBase {
    // The string is shared by reference, so notes from several windows fall into one sequence. It
    // must outlive the windows.
    NotingWindow(WindowId id, std::string& notes) : WindowBase(id), notes(notes) {}
    // True even before OnOpened, and still the first Open below must reach OnOpened.
    bool IsOpened() const override { return true; }
    void OnOpened() override { notes += fmt::format("+{}", engine::EnumName(Id())); }
    void OnClosed() override { notes += fmt::format("-{}", engine::EnumName(Id())); }
    std::string& notes;
};

// Keeps a balance, not a total: 1 means selected, 0 not selected, and 2 would show a repeated
// Select.
struct NotingTile final : SelectableItemUI {
    explicit NotingTile(std::string id) { SetId(std::move(id)); }
    void Select() override { ++selections; }
    void Deselect() override { --selections; }
    int selections = 0;
};

struct Disk final : ISavePersistentObjectsService {
    MOCK_METHOD(const Code::Data::SavedMapData*, SavedMapData, (), (const, override));
    MOCK_METHOD(void, LoadData, (), (override));
    MOCK_METHOD(bool, SaveAllData, (), (override));
    MOCK_METHOD(void, AddInventoryRvData, (const std::string&, int), (override));
    MOCK_METHOD(void, AddInventoryRvWatchedData, (const std::string&), (override));
};

TEST_F(Screens, OneSideWindowIsOpenAtATimeAndItsButtonTogglesIt) {
    std::string notes;
    NotingWindow inventory(WindowId::Inventory, notes), quests(WindowId::Quests, notes);
    const std::vector<Ref<WindowBase>> windows{inventory, quests};
    SideWindowService service(windows);
    // Adds "!" for each announcement, which shows that it comes after the window's own "+".
    const auto opened = SideWindowService::OnWindowOpened.Subscribe([&] { notes += "!"; });
    Show(
        R"("Toggle": {"extends": "UI/Hud/WindowButton", "components": {"OpenCloseWindowButton": {"WindowId": "Quests"}}})")
        .GetInChildren<OpenCloseWindowButton>()
        ->Construct(service);

    service.Open(WindowId::Inventory);
    // Neither a second Open of the same window nor an id without a window in the list may add a
    // "+" or a "!".
    service.Open(WindowId::Inventory);
    service.Open(WindowId::Building);
    // The first tap closes Inventory before it opens Quests, as the notes have "-Inventory" ahead
    // of "+Quests". The second tap finds Quests open and closes it.
    Player().Tap("Toggle");
    Player().Tap("Toggle");
    // The expected string has room for a single "-Quests", so closing when nothing is open must
    // add nothing.
    service.CloseCurrentWindow();

    EXPECT_EQ(notes, "+Inventory!-Inventory+Quests!-Quests");
}

TEST_F(Screens, TheSelectorFollowsItsOwnersList) {
    NotingTile first("A"), twin("A");
    SelectableItems items;
    SelectorUI selector(items);
    std::string announced;
    const auto subscription = selector.OnItemSelected.Subscribe([&](const std::string& id) { announced += id; });
    // The selector was built while the list was empty and still finds these tiles, so it must
    // refer to the owner's list and not to a copy.
    items = {first, twin};

    selector.Select("A");
    // Selecting the same id again neither calls the tile nor announces anything. Of two tiles with
    // one id, the first in the list is taken.
    selector.Select("A");
    EXPECT_EQ(first.selections, 1);
    EXPECT_EQ(twin.selections, 0);
    // No tile has this id. The old tile is let go and nothing is selected, yet the id is
    // announced, which gives "AB".
    selector.Select("B");
    EXPECT_EQ(first.selections, 0);
    EXPECT_EQ(selector.SelectedItem(), nullptr);
    EXPECT_EQ(announced, "AB");
}

TEST_F(Screens, OnlyAWatchedAdAndAWrittenFileCountAsASave) {
    // The game starts without ads, so that the popup first has to show that it is loading one.
    _options.ads = sdk::AdSupply::For(sdk::AdsMode::None);
    Restart();
    Disk disk;
    auto& popup = *Show(R"(
        "Open": {"extends": "UI/Elements/Button"},
        "Level": {"components": {"LevelMenuPanel": {"_menuButton": "NewMenu", "_menuPanel": "."}}},
        "NewMenu": {"extends": "UI/Elements/Button", "active": false},
        "Popup": {"extends": "UI/Popups/SaveProgress",
                  "components": {"SaveProgressUI": {"_openPopupButton": "Open", "_levelMenuPanel": "Level"}}})")
                       .GetInChildren<SaveProgressUI>();
    popup.Construct(disk, Get<IAdsService>());
    int saves = 0;
    const auto subscription = SaveProgressUI::ProgressSaved.Subscribe([&] { ++saves; });
    // Scripts exactly two writes, a failed one and a good one. A further call fails the test, so
    // the ad that is closed early must not lead to a write.
    EXPECT_CALL(disk, SaveAllData()).WillOnce(testing::Return(false)).WillOnce(testing::Return(true));

    Player().Tap("Open");
    EXPECT_TRUE(Player().IsShown("Popup/LoadingAd"));
    StandIns().Supply().mediationLoads = true;
    Get<IAdsService>().IsRewardedAdReady();
    Player().WaitFor("Confirm");
    Player().Tap("Confirm");
    // Closing the ad early earns nothing, and Confirm can be tapped again. The next ad is watched
    // to its end, but the write fails, so Failure shows and saves stays 0.
    CloseAd();
    Player().Tap("Confirm");
    WatchAd();
    EXPECT_TRUE(Player().IsShown("Failure"));
    Player().Shot("SavePopup");
    EXPECT_EQ(saves, 0);

    Player().Tap("Confirm");
    WatchAd();
    EXPECT_EQ(saves, 1);
    EXPECT_FALSE(popup.Shown());
}

TEST_F(Screens, BadgesClearFromItemToTabToButtonAndAreNeverDoubled) {
    using enum InventoryTabType;
    IndicatorsService service(Get<IPersistentDataService>());
    engine::Object& root = GetScene().Create("Badges");
    // Each call makes a new badge under root, so the number of root's children tells how many are
    // left.
    const auto badge = [&]() -> IndicatorUI& { return Get<IUIFactory>().CreateIndicatorUI(root); };
    const auto countAfterSpawning = [&](InventoryTabType tab, const std::string& id) {
        service.RemoveInventoryObjectIndicator(tab, id);
        // The count is taken a frame later, once removed badges have left the tree.
        Player().Step();
        return root.Children().size();
    };
    service.AddInventoryObjectIndicator(Enemies, "Ogre", badge());
    service.AddInventoryObjectIndicator(Enemies, "Ghoul", badge());
    service.AddInventoryObjectIndicator(Allies, "Guard", badge());
    // Adds the tab and button badges twice, as if the window were built again. Nine badges are
    // made in all, but only six may stay: three items, two tabs and one button.
    for (int build = 0; build < 2; ++build) {
        service.AddInventoryTabIndicator(Enemies, badge());
        service.AddInventoryTabIndicator(Allies, badge());
        service.AddInventoryButtonIndicator(badge());
    }

    // An id without a badge changes nothing. Ogre takes only its own badge, 6 to 5, as Ghoul still
    // keeps the tab lit. Ghoul takes the tab's too, 5 to 3. Guard is the last of all, so its
    // badge, its tab's and the button's go together, 3 to 0.
    EXPECT_EQ(countAfterSpawning(Enemies, "Unbadged"), 6u);
    EXPECT_EQ(countAfterSpawning(Enemies, "Ogre"), 5u);
    EXPECT_EQ(countAfterSpawning(Enemies, "Ghoul"), 3u);
    EXPECT_EQ(countAfterSpawning(Allies, "Guard"), 0u);
    // A second service on the same data sees the ids in the order of spawning, so they were stored
    // and not just kept in memory. "Unbadged" is not among them.
    EXPECT_THAT(IndicatorsService(Get<IPersistentDataService>()).IndicatorsData().SpawnedObjectsIds,
                testing::ElementsAre("Ogre", "Ghoul", "Guard"));
}

TEST_F(Screens, TheHealthBarFadesAndShowingItCancelsAFade) {
    engine::Object& sheet = Show(R"("Health": {"extends": "UI/HealthBarPlayer"})");
    HealthBarUI& bar = *sheet.GetInChildren<HealthBarUI>();
    const auto& group = bar.GetObject().Require<engine::CanvasGroup>();
    bar.FadeOut(0.5f);
    Player().Wait(0.6);
    EXPECT_FALSE(bar.Shown());

    bar.FadeIn();
    Player().Wait(0.1);
    // Half visible after 0.1 seconds, so an even fade in would take about 0.2.
    EXPECT_NEAR(group.Alpha(), 0.5f, 0.1f);

    bar.FadeOut(0.5f);
    // Show comes while the fade has barely begun. The wait outlasts the fade's 0.5 seconds, so a
    // fade still running would have hidden the bar by then.
    bar.Show();
    Player().Wait(0.6);
    EXPECT_TRUE(bar.Shown());
    EXPECT_EQ(group.Alpha(), 1);
}

TEST_F(Screens, AHintIsDoneOnceShownOrOnceItsButtonIsClicked) {
    engine::Object& sheet = Show(R"("Once": {"extends": "UI/ClickTutorial",
        "components": {"ClickTutorial": {"_tutorialType": "MachineryActionsButton"}}})");
    Player().Wait(0.6);
    EXPECT_TRUE(Player().IsShown("Once/Circle1"));
    // Switching the sheet off and on again gives the hint a second start. It has been shown once,
    // so it removes itself instead.
    sheet.SetActive(false);
    sheet.SetActive(true);
    Player().Step();
    EXPECT_EQ(sheet.Find("Once"), nullptr);

    Restart();
    Player().Tap("LoadGame");
    Player().Tap("Back");
    // Coming back from the load screen starts the delay anew: the circle is hidden at first and
    // there after 0.6 seconds.
    EXPECT_FALSE(Player().IsShown("NewGame/Circle1"));
    Player().Wait(0.6);
    EXPECT_TRUE(Player().IsShown("NewGame/Circle1"));
    // Clicking the button is the other way to be done with a hint, and it has to last through the
    // restart.
    Player().Tap("NewGame");
    Restart();
    Player().Step(2);
    EXPECT_EQ(GetScene().Find("NewGame/Hint"), nullptr);
    // The first hint's mark was stored before both restarts and is still there.
    EXPECT_EQ(GetEngine().Get<engine::Preferences>().GetInt("TutorShown_MachineryActionsButton"), 1);
}

} // namespace
