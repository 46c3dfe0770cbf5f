/*
 * Checks where rectangles, lists, grids, scrolled content and text end up, and what a captured
 * picture shows of them. Layout is worked out during a step, so a change to the tree is followed
 * by a step before positions are read. Expected places are in pixels, with y growing upwards from
 * the bottom of the screen. The rendering tests capture frames with and without a limit on new
 * pictures, because a limited frame may leave out what is not made yet.
 */
#include "engine/render/overlay/TextLayout.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/UiTest.h"

namespace {

using namespace engine;
using support::IsNear;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class LayoutTest : public support::UiTest {
protected:
    // Adds a zero z, so that a pixel can be compared by the same matcher as a world position.
    Vec3 Middle(const char* name) const { return {_play.MiddleOf(name), 0}; }

    /// Twenty tiles in two columns: 1,000 units of rows behind a window of 300, in the middle of the screen.
    ScrollView& ShowTiles() {
        // Doubled braces in the format string give single ones in the JSON, and the comma goes
        // before each tile but the first. With two columns, T2 starts the second row and T19 ends
        // the tenth.
        std::string tiles;
        for (int index = 0; index < 20; ++index)
            tiles +=
                fmt::format(R"({}"T{}": {{"components": {{"Rect": {{}}, "Button": {{}}}}}})", index ? "," : "", index);
        Show(R"("List": {"components": {"Rect": {"size": [200, 300]}, "Mask": {}, "ScrollView": {"content": "Content"}},
                         "children": {"Content": {"components": {"Rect": {"anchor": "stretch-top"}, "GridLayout": {}},
                                                  "children": {)" +
             tiles + "}}}}");
        return The<ScrollView>("List");
    }
};

TEST_F(LayoutTest, AnchorsHoldOnEveryShapeOfScreen) {
    Show(R"("Money": {"components": {"Rect": {"anchor": "top-right", "at": [-20, -10], "size": [200, 60]}}},
            "Bar": {"components": {"Rect": {"anchor": "stretch-bottom", "size": 100, "margin": [100, 0, 20, 0]}}})");
    // The scale is the smaller of width / 1280 and height / 720: 640 by 480 gives 0.5 and 0.67, so
    // 0.5, and 3360 by 1440 gives 2.63 and 2, so 2.
    for (const auto& [size, scale] : {std::pair{Vec2(1280, 720), 1.0f}, {{640, 480}, 0.5f}, {{3360, 1440}, 2.0f}}) {
        _play.SetScreenSize(size);
        // The middle is 20 + 100 left of the corner and 10 + 30 below it, which at 640 by 480 is
        // (580, 460).
        EXPECT_THAT(Middle("Money"), IsNear({size - Vec2(120, 40) * scale, 0}));
        // Margins of 100 on the left and 20 on the right push the middle right by (100 - 20) / 2 =
        // 40.
        EXPECT_THAT(Middle("Bar"), IsNear({size.x / 2 + 40 * scale, 50 * scale, 0}));

        Rect& money = The<Rect>("Money");
        const Vec3 place = money.WorldPosition();
        money.SetAnchorsKeepingPlace({0, 0}, {0.5f, 1});
        EXPECT_THAT(money.WorldPosition(), IsNear(place));
        money.SetWorldPosition({30, 40, 0});
        EXPECT_THAT(money.WorldPosition(), IsNear({30, 40, 0}));
        // Place and anchors are both put back, since the next screen size checks the same object
        // and its offset counts from its anchors.
        money.SetWorldPosition(place);
        money.SetAnchorsKeepingPlace({1, 1}, {1, 1});
    }
}

TEST_F(LayoutTest, ScaleAndRotationApplyAboutThePivot) {
    Show(R"("Arm": {"scale": 2, "rotation": [0, 0, 90],
                    "components": {"Rect": {"pivot": "left", "size": [100, 10]}, "Button": {}}})");
    // The bar is 100 * 2 = 200 long and turns about its left end at (640, 360), so it runs up to y
    // = 560 with its middle at 460.
    EXPECT_THAT(Middle("Arm"), IsNear({640, 460, 0}));
    // This would hit the bar if it were not turned, and the next tap, at y = 550, would miss it if
    // it were not scaled.
    _play.TapAt({700, 360});
    EXPECT_THAT(_clicks, IsEmpty());
    _play.TapAt({640, 550});
    EXPECT_THAT(_clicks, ElementsAre("Arm"));
}

TEST_F(LayoutTest, LayoutsCloseUpOverHiddenChildren) {
    ShowTiles();
    Show(R"("Row": {"components": {"ListLayout": {"horizontal": true, "spacing": 10, "align": "bottom"}}, "children": {
        "A": {"components": {"Rect": {"size": 100}}}, "B": {"active": false, "components": {"Rect": {"size": 100}}},
        "C": {"components": {"Rect": {"size": 50}}}}})");
    // Without B the row is 100 + 10 + 50 = 160 wide and starts at 640 - 80 = 560, so A's middle is
    // at 610 and C's at 560 + 110 + 25 = 695.
    EXPECT_THAT(Middle("A"), IsNear({610, 50, 0}));
    EXPECT_THAT(Middle("C"), IsNear({695, 25, 0}));

    EXPECT_THAT(Middle("T2"), IsNear({590, 360, 0}));
    _play.Find("T0").SetActive(false);
    _play.Step();
    // With T0 hidden, T2 moves from the left of the second row to the right of the first: one
    // column over and 100 up.
    EXPECT_THAT(Middle("T2"), IsNear({690, 460, 0}));
}

TEST_F(LayoutTest, ADragFromATileScrollsAndGlidesWhileAShakyTapClicks) {
    const ScrollView& list = ShowTiles();
    // A finger that shakes by about 6 pixels still makes a click and does not scroll.
    _play.Drag("T2", {4, 5});
    EXPECT_EQ(list.Offset(), 0);
    _play.Drag("T3", {0, 100});
    const float atLift = list.Offset();
    // The list starts to follow after the finger has gone a little way, so a drag of 100 scrolls
    // somewhat less.
    EXPECT_NEAR(atLift, 90, 10);
    _play.Wait(3);
    EXPECT_GT(list.Offset(), atLift + 50);
    // T3 is missing because a drag that scrolls takes the press away from the tile.
    EXPECT_THAT(_clicks, ElementsAre("T2"));
}

TEST_F(LayoutTest, ScrollingEndsAtTheLastRowWhateverTheContentsHeight) {
    ScrollView& list = ShowTiles();
    Input& input = _engine.Get<Input>();
    // One height is far less than the 1,000 units of rows and the other far more, and neither may
    // change where scrolling ends.
    for (const float height : {400.0f, 7050.0f}) {
        list.SetOffset(0);
        The<Rect>("Content").SetSizeDelta({0, height});
        _play.Step();
        // T6 is in the fourth row, with its middle at y = 160, below the window's lower edge at
        // 210.
        EXPECT_FALSE(_play.CanTap("T6"));
        input.MoveMouse(_play.MiddleOf("List"), {});
        input.TurnWheel(-100);
        _play.Step();
        // The wheel asks for far more than there is, so the last row stops flush with the lower
        // edge: 210 + 50 = 260.
        EXPECT_THAT(Middle("T19"), IsNear({690, 260, 0}));
    }
    _play.Tap(_play.ScrollTo("T7"));
    EXPECT_THAT(_clicks, ElementsAre("T7"));

    for (int index = 2; index < 20; ++index)
        _scene.Find(fmt::format("T{}", index))->SetActive(false);
    _play.Step();
    // One row is left and fits the window, so the offset falls back to 0 by itself.
    EXPECT_EQ(list.Offset(), 0);
}

TEST(TextLayout, WrapsAtSpacesThenShrinksToFit) {
    // Each letter is half its size wide, so 10 units at size 20, which makes the expected breaks
    // easy to count.
    const auto lay = [](const std::string& text, Vec2 room) {
        return TextLayout(text, {.size = 20, .minSize = 8, .align = {{0, 1}}, .wrap = true}, {{}, room},
                          [](char32_t) { return 0.5f; });
    };
    const TextLayout wrapped = lay("one two three", {75, 100});
    EXPECT_EQ(wrapped.size, 20);
    // A line of 75 holds seven letters, "one two", and the space at the break is dropped, so 13
    // characters leave 12 letters. Letter 7 is the "t" of "three", one line of 25 lower.
    ASSERT_EQ(wrapped.letters.size(), 12u);
    EXPECT_EQ(wrapped.letters[7].pen, wrapped.letters[0].pen - Vec2(0, 25));

    // Two lines do not fit a height of 20 at this size, so the text shrinks until all 13 letters
    // fit one line: 75 / (13 * 0.5) is about 11.5.
    EXPECT_NEAR(lay("one two three", {75, 20}).size, 11.3f, 0.3f);
    // Even at the least size the word is 11 * 4 = 44 wide, so it stays at 8 and runs over.
    EXPECT_EQ(lay("unbreakable", {10, 100}).size, 8);
    // A byte that is not valid UTF-8 becomes one replacement letter, and the text goes on after
    // it.
    EXPECT_EQ(lay("a\xFFz", {100, 100}).letters[1].code, U'\uFFFD');
}

TEST_F(LayoutTest, TheStyleIsDrawnWhereItIsTouched) {
    const log::Capture log;
    Object& sheet = Watch(_scene.Instantiate("UI/StyleSheet"));
    const auto colorAt = [](const Picture& picture, Vec2 pixel) {
        return Vec3(picture.ColorAt(static_cast<int>(pixel.x), static_cast<int>(pixel.y)).AsVec4());
    };
    // The press and the push last until ReleaseAll, so the picture shows both controls in use.
    _play.Hold("Held down");
    _play.Push("Stick", {0.5f, 0.3f});
    const Picture picture = _play.Shot("UiStyle");
    EXPECT_THAT(colorAt(picture, _play.MiddleOf("Stick/Handle")), IsNear({1, 0.68f, 0.15f}, 0.05f));
    // The third row of tiles runs on under the edge of the list, where the mask leaves the paper bare.
    EXPECT_THAT(colorAt(picture, {_play.MiddleOf("Tile7").x, 150}), IsNear({1, 0.94f, 0.82f}, 0.03f));

    _play.ReleaseAll();
    sheet.Find("Question")->SetActive(true);
    _play.SetScreenSize({1024, 768});
    _play.Shot("UiPopup");
    EXPECT_THAT(log.errors, IsEmpty());
}

TEST_F(LayoutTest, AFrameLeavesOutAnIconUntilItHasBeenMadeButACaptureWithNoLimitWaitsForNone) {
    const log::Capture log;
    Show(R"("Heart": {"components": {"Rect": {"size": 120}, "Image": {"sprite": {"glyph": "favorite"}}}},
            "Unknown": {"components": {"Rect": {"anchor": "top-left", "at": [10, -10], "size": 40},
                                       "Image": {"sprite": {"glyph": "no_such_icon"}}}})");
    auto& rendering = _engine.Get<Rendering>();
    // Whether anything is drawn about the middle of that icon.
    const auto shows = [&](const Picture& picture, const char* name) {
        // Samples a grid of 7 by 7 points instead of one, since the middle of an icon may be
        // empty.
        const glm::ivec2 middle(_play.MiddleOf(name));
        for (int dx = -12; dx <= 12; dx += 4)
            for (int dy = -12; dy <= 12; dy += 4)
                if (picture.ColorAt(middle.x + dx, middle.y + dy).r > 0.5f)
                    return true;
        return false;
    };
    const auto frame = [&] { return rendering.Capture(Rendering::NewPicturesPerFrame); };
    const Picture first = frame();
    EXPECT_FALSE(shows(first, "Heart"));
    EXPECT_FALSE(shows(first, "Unknown"));
    // The icons are made on a thread of their own, while frames go on without them.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    bool shown = false;
    while (!shown && std::chrono::steady_clock::now() < deadline) {
        const Picture picture = frame();
        shown = shows(picture, "Heart") && shows(picture, "Unknown");
    }
    EXPECT_TRUE(shown);
    // The unknown icon still gets something drawn in its place, and its error is logged once, not
    // again with each frame.
    EXPECT_THAT(log.errors, ElementsAre(HasSubstr("no_such_icon")));

    Show(R"("House": {"components": {"Rect": {"anchor": "bottom-left", "at": [10, 10], "size": 60},
                                     "Image": {"sprite": {"glyph": "home"}}}})");
    EXPECT_TRUE(shows(rendering.Capture(), "House"));
}

TEST_F(LayoutTest, AFrameMakesThePicturesThatTheLastLeftOutBeforeItDrawsUpToItsShareInTurn) {
    // Five pictures are more than one frame's share of three, so the work must spread over two
    // frames.
    const std::vector<std::string> houses = {"Cottage", "Bungalow", "LogCabin", "Chalet", "Villa"};
    std::string images;
    for (std::size_t index = 0; index < houses.size(); ++index)
        images +=
            fmt::format(R"({}"{}": {{"components": {{"Rect": {{"anchor": "top-left", "at": [{}, -10], "size": 100}},
                                               "Image": {{"sprite": {{"model": "Houses/{}"}}}}}}}})",
                        index ? "," : "", houses[index], 10 + 110 * index, houses[index]);
    Show(images);
    auto& rendering = _engine.Get<Rendering>();
    // Which pictures show: there is nothing but black behind them.
    const auto shown = [&](const Picture& picture) {
        std::vector<bool> shows;
        for (const std::string& house : houses) {
            const glm::ivec2 middle(_play.MiddleOf(house.c_str()));
            bool any = false;
            for (int dx = -30; dx <= 30; dx += 6)
                for (int dy = -30; dy <= 30; dy += 6)
                    any = any || glm::length(Vec3(picture.ColorAt(middle.x + dx, middle.y + dy).AsVec4())) > 0.1f;
            shows.push_back(any);
        }
        return shows;
    };
    const auto frame = [&] { return shown(rendering.Capture(Rendering::NewPicturesPerFrame)); };
    // The rows of true and false below are written for a share of 3, so a change to it stops the
    // build here.
    static_assert(Rendering::NewPicturesPerFrame == 3);
    // The first frame just learns what is missing; the second makes three before it draws, and the
    // third makes the other two.
    EXPECT_THAT(frame(), ElementsAre(false, false, false, false, false));
    EXPECT_THAT(frame(), ElementsAre(true, true, true, false, false));
    EXPECT_THAT(frame(), ElementsAre(true, true, true, true, true));

    Show(R"("Farm": {"components": {"Rect": {"anchor": "top-left", "at": [10, -130], "size": 100},
                                    "Image": {"sprite": {"model": "Houses/FamilyHouse"}}}})");
    // Without a limit the capture makes the picture itself, so it shows at the first attempt.
    const Picture picture = rendering.Capture();
    const glm::ivec2 middle(_play.MiddleOf("Farm"));
    EXPECT_GT(glm::length(Vec3(picture.ColorAt(middle.x, middle.y).AsVec4())), 0.1f);
}

TEST_F(LayoutTest, AWorldCanvasIsDrawnInPerspective) {
    Make(R"({"components": {"Camera": {}}})");
    Watch(Make(R"({"position": [0.5, 0, 3], "rotation": [0, 140, 0], "components": {"Canvas": {"world": true}},
                   "children": {"Buy": {"extends": "UI/Style/TextButton",
                                        "children": {"Label": {"components": {"Text": {"text": "Buy"}}}}}}})"));
    // A point 110 pixels to the left is clear of the label but still on the button, so it has the
    // plain colour of the style.
    const glm::ivec2 beside = _play.MiddleOf("Buy") - Vec2(110, 0);
    const Color color = _play.Shot("UiWorldCanvas").ColorAt(beside.x, beside.y);
    EXPECT_THAT(Vec3(color.AsVec4()), IsNear({0.4f, 0.75f, 0.21f}, 0.05f));
}

} // namespace
