/*
 * Plays fingers on the TouchYard scene and checks who gets each touch: a panel, the stick, a world
 * button or the view. The fixture loads the scene and notes the name of each clicked button in
 * _clicks, while the input service reports the rest.
 */
#include "frame/input/IInputService.h"
#include "frame/states/GameStateMachine.h"
#include "support/game/Play.h"
#include "ui/elements/WorldButton.h"
#include "ui/hud/JoystickCanvas.h"

namespace {

using namespace Code::Infrastructure;
using engine::Vec2;

const Vec2 OnPanel{100, 600}, OnFirst{300, 600}, OnSecond{500, 600}, OnFreeArea{700, 400};

class Touches : public support::Play {
protected:
    void SetUp() override {
        Play::SetUp();
        Get<GameStateMachine>().Enter<LoadSceneState, std::string>("TouchYard");
        // The buttons can be found only once the scene is there, so the wait must come before the
        // lookup.
        WaitForScene("TouchYard");
        Get<Code::UI::JoystickCanvas>().Show();
        // The name is captured by copy, since the loop's variable is gone when a click arrives.
        for (const std::string name : {"First", "Second"})
            GetScene().Find(name)->Require<Code::UI::WorldButton>().AddListener([=, this] { _clicks += name; });
    }

    Code::Services::IInputService& Input() { return Get<Code::Services::IInputService>(); }

    std::string _clicks;
};

TEST_F(Touches, OneFingerTurnsTheViewWhileAnotherPushesTheStick) {
    Player().Touch(OnPanel);
    Player().Push("Stick", {0, 1});
    // A finger on the panel or on the stick doesn't count as turning the view.
    EXPECT_FALSE(Input().HasCameraInput());
    EXPECT_NEAR(Input().VerticalAxis(), 1, 0.01f);
    EXPECT_TRUE(Input().HasVehicleInput());

    const int finger = Player().Touch(OnFreeArea);
    EXPECT_TRUE(Input().HasCameraInput());
    // A new finger starts with no movement, so the view doesn't jump to where it lands.
    EXPECT_EQ(Input().CameraPointerInputDelta(), Vec2(0));
    Player().Move(finger, OnFreeArea + Vec2(30, -5));
    EXPECT_EQ(Input().CameraPointerInputDelta(), Vec2(30, -5));
    // While one finger turns the view, a tap on a world button isn't a click.
    Player().TapAt(OnFirst);
    EXPECT_EQ(_clicks, "");
    EXPECT_EQ(Input().CameraPointerInputDelta(), Vec2(0));

    GetEngine().SetFocused(false);
    // Losing focus ends all input, although no finger was lifted.
    EXPECT_FALSE(Input().HasCameraInput());
    EXPECT_FALSE(Input().HasJoystickInput());
    EXPECT_FALSE(Input().HasVehicleInput());
}

TEST_F(Touches, TheWorldButtonUnderTheLiftedFingerIsClickedAndNoneStaysPressed) {
    // Each round presses First, and the place where the finger is lifted decides: sliding to
    // Second clicks Second, and sliding to free ground clicks nothing.
    for (const auto& [end, clicked] : {std::pair(OnFirst, "First"), {OnFreeArea, ""}, {OnSecond, "Second"}}) {
        _clicks.clear();
        const int finger = Player().Touch(OnFirst);
        const int other = Player().Touch(OnFreeArea);
        EXPECT_FALSE(Input().HasCameraInput());
        Player().Lift(other);
        Player().Move(finger, end);
        Player().Lift(finger);
        EXPECT_EQ(_clicks, clicked);
        Player().Wait(0.4);
        // First must be back at its full size even if the finger left it before lifting.
        EXPECT_EQ(GetScene().Find("First")->LocalScale().x, 1);
    }
}

TEST_F(Touches, AFingerLiftedWhileTheGameLoopRestsBlocksNothing) {
    for (const Vec2& start : {OnFreeArea, OnFirst}) {
        _clicks.clear();
        const int finger = Player().Touch(start);
        Get<GameStateMachine>().Enter<LoadProgressState>();
        // The lift falls in a state other than the game loop, so the finger must not be remembered
        // as still down when the loop returns.
        Player().Lift(finger);
        Player().Step(2);
        Get<GameStateMachine>().Enter<GameLoopState>();
        Player().TapAt(OnSecond);
        EXPECT_EQ(_clicks, "Second");
    }
}

} // namespace
