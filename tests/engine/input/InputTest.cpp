/*
 * Feeds raw finger and key events to Input between frames and checks what the game sees in the
 * frames that follow.
 */
#include "engine/input/Input.h"
#include "support/engine/EngineTest.h"

namespace {

using namespace engine;
using enum TouchPhase;
using testing::ElementsAre;

class InputTest : public support::EngineTest {
protected:
    /// Runs frames until the screen is free of fingers.
    std::vector<TouchPhase> PhasesOf(int finger) {
        std::vector<TouchPhase> phases;
        // Reads a phase after each frame; the limit of ten ends the loop should a finger get
        // stuck.
        for (RunFrames(1); _input.FindTouch(finger) && phases.size() < 10; RunFrames(1))
            phases.push_back(_input.FindTouch(finger)->phase);
        return phases;
    }

    Input& _input = _engine.Add<Input>(_engine);
};

// Six events arrive before the first frame. A press and its lift need a frame each or the game
// would miss the tap, while the move gets no phase of its own.
TEST_F(InputTest, TapsWithinOneFrameAreSpreadOverFramesInOrder) {
    for (int tap = 0; tap < 2; ++tap) {
        _input.PressFinger(1, {10, 10});
        _input.MoveFinger(1, {20, 10});
        _input.LiftFinger(1);
    }
    EXPECT_THAT(PhasesOf(1), ElementsAre(Began, Ended, Began, Ended));
}

TEST_F(InputTest, LosingFocusCancelsFingersForGood) {
    _input.PressFinger(1, {10, 10});
    RunFrames(1);
    // No frame has shown this finger yet when the focus goes. The move that follows must not bring
    // finger 1 back either.
    _input.PressFinger(2, {50, 10});
    _engine.SetFocused(false);
    _input.MoveFinger(1, {20, 10});
    EXPECT_THAT(PhasesOf(1), ElementsAre(Canceled));
    EXPECT_THAT(_input.Touches(), testing::IsEmpty());
}

TEST_F(InputTest, TheGameSeesKeysOnlyAsADeveloper) {
    _input.SetKey("D", true);
    RunFrames(1);
    EXPECT_FALSE(_input.KeyDown("D"));
    EXPECT_EQ(_input.Axis("Horizontal"), 0);

    _input.SetDeveloperKeys(true);
    // D was tracked while hidden, so the axis answers at once, without another frame.
    EXPECT_EQ(_input.Axis("Horizontal"), 1);
    _input.SetKey("F1", true);
    _input.SetKey("F1", false);
    RunFrames(1);
    // Pressed and lifted within one frame, F1 still reads as down for a frame and as up in the
    // next. D is held, but its press is long past.
    EXPECT_TRUE(_input.KeyDown("F1"));
    EXPECT_FALSE(_input.KeyDown("D"));
    RunFrames(1);
    EXPECT_TRUE(_input.KeyUp("F1"));
}

} // namespace
