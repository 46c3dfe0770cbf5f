/*
 * Plays on a small HUD with fingers, keys and a mouse-like driver, and checks which control reacts
 * and which clicks are reported. Input goes through the driver or straight into the engine's
 * input, takes effect as frames are stepped, and comes out as stick directions, virtual buttons
 * and a list of clicked names. The tests centre on who owns a press: it stays with the control it
 * began on until it is lifted, or is lost when the control is hidden, covered or the engine loses
 * focus.
 */
#include "engine/ui/Canvas.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Stick.h"
#include "engine/ui/UiTest.h"

namespace {

using namespace engine;
using support::DriverError;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::ThrowsMessage;

class ControlsTest : public support::UiTest {
protected:
    // Members are built in the order they are declared, so the HUD must stay above the references
    // that look up its controls by name. View is solid but clear and lies behind the other
    // controls.
    Object& _hud = Show(R"(
        "View": {"layer": "CameraControl", "components": {"Image": {"color": "clear", "solid": true}}},
        "Stick": {"extends": "UI/Style/Stick", "components": {"Stick": {"keys": {"up": ["W", "Up"], "right": "D"}}}},
        "Jump": {"components": {"Rect": {"anchor": "bottom-right", "size": 100},
                                "Button": {"keys": "Space", "virtualButton": "Jump"}}},
        "Gas": {"components": {"Rect": {"anchor": "right", "size": 100}, "Button": {"keys": "G"}, "CanvasGroup": {}}},
        "Throttle": {"extends": "UI/Style/VerticalSlider",
                     "components": {"Rect": {"anchor": "top-left"}, "Slider": {"min": -1, "keys": {"more": "R"}}}},
        "Popup": {"extends": "UI/Style/Popup", "active": false})");
    Input& _input = _engine.Get<Input>();
    Stick& _stick = The<Stick>("Stick");
    Button& _gas = The<Button>("Gas");
};

TEST_F(ControlsTest, EachFingerStaysWithTheControlItBeganOn) {
    const int thumb = _play.Touch(_play.MiddleOf("Stick"));
    _play.Move(thumb, _play.MiddleOf("Jump"));
    // The finger is now over Jump, far outside the stick, so the direction is held at length 1 and
    // Jump is not pressed.
    EXPECT_NEAR(glm::length(_stick.Direction()), 1, 1e-4);
    EXPECT_FALSE(_input.Button("Jump"));

    _play.Tap("Stick");
    _play.Tap("Gas");
    // Taps by a second finger, even on the stick itself, leave the thumb's direction alone.
    EXPECT_GT(_stick.Horizontal(), 0.9f);

    _play.Lift(thumb);
    EXPECT_EQ(_stick.Direction(), Vec2());
    EXPECT_THAT(_clicks, ElementsAre("Gas"));
}

TEST_F(ControlsTest, NoClickOffTheButtonOrWhenCanceledOrSwitchedOff) {
    // The finger lifts 200 units to the left, outside the button, so this is no click.
    _play.Drag("Gas", {-200, 0});

    _play.Hold("Gas");
    // Losing focus cancels the press, so the release that follows finds nothing to click.
    _engine.SetFocused(false);
    _play.Release("Gas");
    _engine.SetFocused(true);
    _play.HoldKey("G");
    _engine.SetFocused(false);
    _play.Step();
    EXPECT_FALSE(_gas.IsPressed());

    The<CanvasGroup>("Gas").SetInteractable(false);
    _play.Tap("Gas");
    EXPECT_THAT(_clicks, IsEmpty());
}

TEST_F(ControlsTest, AControlHiddenUnderAFingerIsLetGoAndStaysSo) {
    _play.Push("Stick", {0, 0.5f});
    _play.Hold("Jump");
    EXPECT_NEAR(_stick.Vertical(), 0.5f, 1e-3);

    _hud.SetActive(false);
    // Hiding lets go at once, without waiting for a frame.
    EXPECT_EQ(_stick.Direction(), Vec2());
    _hud.SetActive(true);
    _play.Step();
    EXPECT_TRUE(_input.ButtonUp("Jump"));
    // The finger is still down when the HUD returns, but it does not take hold again without a new
    // touch.
    EXPECT_FALSE(_stick.Dragging());
    _play.ReleaseAll();
    EXPECT_THAT(_clicks, IsEmpty());
}

TEST_F(ControlsTest, TheQuickestTapGivesEachEdgeAFrameOfItsOwn) {
    _input.PressFinger(7, _play.MiddleOf("Jump"));
    // Press and lift both arrive before a frame is stepped, so the input has to spread them over
    // two frames.
    _input.LiftFinger(7);
    std::string edges;
    for (int frame = 0; frame < 3; ++frame) {
        _play.Step();
        edges +=
            fmt::format("{:d}{:d}{:d} ", _input.ButtonDown("Jump"), _input.Button("Jump"), _input.ButtonUp("Jump"));
    }
    // The digits are down, held and up: the first frame has the press, the second the release, the
    // third nothing.
    EXPECT_EQ(edges, "110 001 000 ");
    EXPECT_THAT(_clicks, ElementsAre("Jump"));
}

TEST_F(ControlsTest, AClickMayDestroyTheCanvasWhileAnotherFingerIsOnIt) {
    // The canvas goes away inside the click handler, while Jump is still held, so its press must
    // end without a click or a stuck virtual button.
    const Subscription closing = _gas.OnClick.Subscribe([this] { _hud.Destroy(); });
    _play.Hold("Jump");
    _play.Tap("Gas");
    _play.Release("Jump");
    EXPECT_FALSE(_input.Button("Jump"));
    EXPECT_THAT(_clicks, ElementsAre("Gas"));
}

TEST_F(ControlsTest, KeysWorkControlsUntilAPopupCoversThem) {
    _play.HoldKey("Up");
    _play.HoldKey("D");
    _play.PressKey("Space");
    // Up and right together give about (0.71, 0.71), not (1, 1), so a diagonal is no faster than a
    // straight push.
    EXPECT_NEAR(glm::distance(_stick.Direction(), glm::normalize(Vec2(1))), 0, 1e-4);
    EXPECT_THAT(_clicks, ElementsAre("Jump"));

    _hud.Find("Popup")->SetActive(true);
    _play.PressKey("Space");
    // G goes down while the popup covers the button, which sets up the check that it takes hold
    // once the popup is gone.
    _play.HoldKey("G");
    EXPECT_FALSE(_stick.Dragging());

    // Keys that are still down take hold again, but only a fresh press clicks.
    _hud.Find("Popup")->SetActive(false);
    _play.Step();
    EXPECT_TRUE(_stick.Dragging() && _gas.IsPressed());
    _play.ReleaseKey("G");

    _input.SetDeveloperKeys(true);
    _play.PressKey("Space");
    // With developer keys on, the controls lose the keyboard: the stick drops keys that are still
    // down, and Space adds no click.
    EXPECT_FALSE(_stick.Dragging());
    EXPECT_THAT(_clicks, ElementsAre("Jump"));
}

TEST_F(ControlsTest, ASliderFollowsFingerAndKey) {
    float reported = 0;
    const Subscription watching = The<Slider>("Throttle").OnValueChanged.Subscribe([&](float v) { reported = v; });
    _play.SetSlider("Throttle", -0.5f);
    EXPECT_NEAR(reported, -0.5f, 1e-3);
    _play.HoldKey("R");
    _play.Wait(0.5);
    // The key crosses the range from -1 to 1 in about a second, so half a second takes -0.5 to
    // 0.5, and a longer hold stops at exactly 1.
    EXPECT_NEAR(reported, 0.5f, 0.05f);
    _play.Wait(1);
    EXPECT_EQ(reported, 1);
}

TEST_F(ControlsTest, ARayListsScreenThenWorldHitsWithTheirLayers) {
    Make(R"({"components": {"Camera": {}}})");
    Watch(Make(R"({"name": "Sign", "layer": "WorldUI", "position": [0, 0, 5], "components": {"Canvas": {"world": true}},
                   "children": {"Buy": {"components": {"Rect": {"anchor": "right", "size": 60}, "Image": {"solid": true}}}}})"));
    const auto layersAt = [&](Vec2 pixel) {
        std::vector<std::string> layers;
        for (const UiHit& hit : _engine.Get<Ui>().Raycast(pixel))
            layers.push_back(_engine.Layers().NameOf(hit.layer));
        return layers;
    };
    EXPECT_THAT(layersAt(_play.MiddleOf("Gas")), ElementsAre("UI", "CameraControl"));
    EXPECT_THAT(layersAt({640, 360}), ElementsAre("CameraControl"));
    for (const float yaw : {0.0f, 180.0f}) {
        _scene.Find("Sign")->SetRotation(Euler(0, yaw, 0));
        _play.Step();
        // Buy lies 0.7 to the right at depth 5, and half the view is 30 degrees: 0.14 * 360 /
        // tan(30°) is about 87, so x is near 727 for both yaws.
        EXPECT_NEAR(_play.MiddleOf("Buy").x, 640 + 0.7f / 5 * 360 / std::tan(Pi / 6), 0.5f);
        EXPECT_THAT(layersAt(_play.MiddleOf("Buy")), ElementsAre("CameraControl", "WorldUI"));
    }
    // View comes before Buy in the list of hits, yet it does not count as covering it.
    EXPECT_TRUE(_play.CanTap("Buy"));
}

TEST_F(ControlsTest, TheDriverRefusesWhatAPlayerCouldNotDo) {
    const auto tap = [this] { _play.Tap("Gas"); };
    // The obstacles pile up, so the order of the refusals shows too: off screen is reported before
    // covered, and hidden before both.
    _hud.Find("Popup")->SetActive(true);
    EXPECT_THAT(tap, ThrowsMessage<DriverError>(HasSubstr("covered")));
    EXPECT_THROW(_play.DragView({10, 0}), DriverError);
    The<Rect>("Gas").SetAnchoredPosition({200, 0});
    EXPECT_THAT(tap, ThrowsMessage<DriverError>(HasSubstr("off screen")));
    _gas.GetObject().SetActive(false);
    EXPECT_THAT(tap, ThrowsMessage<DriverError>(HasSubstr("hidden")));
    EXPECT_THROW(_play.WaitUntil([] { return false; }, 1), DriverError);
}

} // namespace
