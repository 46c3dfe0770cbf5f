/*
 * Builds small figures from inline JSON and checks the pose, state and events the animator
 * produces as frames run. The fixture makes a Root with three bones under it and remembers the
 * figure, so the bone helpers work only once a figure has been made. Most expected angles can be
 * worked out by hand from the clip keys, the fade times and the blend weights in the content.
 * Faulty content has to fail while the figure is being made.
 */
#include "engine/animation/Animator.h"
#include "engine/animation/Animation.h"
#include "engine/animation/Spinner.h"

#include "support/engine/EngineTest.h"

namespace {

using namespace engine;
using support::IsNear;

class AnimatorTest : public support::EngineTest {
protected:
    AnimatorTest() { InstallAnimation(_engine); }

    // The controller is pasted in as raw JSON, so it must be a complete value; the doubled braces
    // are what fmt needs to print single ones.
    Animator& MakeFigure(std::string_view controller) {
        _figure = &Make(fmt::format(R"({{"components": {{"Animator": {{"controller": {}}}}}, "children": {{
            "Root": {{"position": [0, 1, 0], "children": {{"Top": {{}}, "LeftLeg": {{}}, "RightLeg": {{}}}}}}}}}})",
                                    controller));
        return _figure->Require<Animator>();
    }

    Object& Bone(std::string_view name) const { return *_figure->Find(name); }
    // Measured as a difference from 0, so that a turn backwards reads as a negative angle and not
    // as one near 360.
    float Angle(std::string_view bone, int axis = 0) const {
        return DeltaAngle(0, EulerAngles(Bone(bone).LocalRotation())[axis]);
    }

    Object* _figure = nullptr;
};

// Rest holds Top at 10 degrees and Strike at 50, so Top alone tells how far a fade has gone. Event
// times are phases: Hit at 0.5 of a clip of 0.5 seconds comes after 0.25 seconds.
constexpr std::string_view Striker = R"({
    "parameters": {"Strike": "Trigger", "Tired": "Float"},
    "layers": {"Body": {
        "states": {
            "Rest": {"clip": {"loop": true, "rotations": {"Top": [10]}}},
            "Strike": {"clip": {"length": 0.5, "rotations": {"Top": [50]}, "events": {"Hit": 0.5, "Done": 1}}}},
        "transitions": [
            {"from": ["Rest"], "to": "Strike", "when": ["Strike", "Tired < 1"], "fade": 0.2},
            {"from": ["Strike"], "to": "Rest", "after": 1, "fade": 0}]}}})";

TEST_F(AnimatorTest, ATriggerWaitsForItsTransitionWhichFadesAndRaisesEachEventOnce) {
    Animator& animator = MakeFigure(Striker);
    std::vector<std::string> events;
    const auto heard = animator.ClipEvent.Subscribe([&](std::string_view name) { events.emplace_back(name); });
    animator.SetFloat("Tired", 2);
    animator.SetTrigger("Strike");
    RunFrames(5);
    EXPECT_EQ(animator.StateName(), "Rest");
    EXPECT_FALSE(animator.IsPlaying());

    animator.SetFloat("Tired", 0);
    RunSeconds(0.1);
    // After 0.1 of the 0.2 seconds the fade is half done: 10 + (50 - 10) * 0.5 = 30. Hit is not
    // due yet.
    EXPECT_NEAR(Angle("Top"), 30, 0.5f);
    EXPECT_TRUE(animator.IsPlaying());
    EXPECT_THAT(events, testing::IsEmpty());

    RunSeconds(2);
    EXPECT_THAT(events, testing::ElementsAre("Hit", "Done"));
    EXPECT_NEAR(Angle("Top"), 10, 0.01f);
}

TEST_F(AnimatorTest, AnEventHandlerMayDestroyTheFigure) {
    Animator& animator = MakeFigure(Striker);
    const Ref<Object> figure = _figure;
    const auto heard = animator.ClipEvent.Subscribe([&](std::string_view) { figure->Destroy(); });
    // Tired is left at its starting value, which has to be below 1 for the strike to begin. Once
    // the handler has run, animator and _figure point at a destroyed object, so only the Ref may
    // be asked.
    animator.SetTrigger("Strike");
    RunSeconds(1);
    EXPECT_FALSE(figure);
}

TEST_F(AnimatorTest, DisabledItLeavesTheBonesAloneAndEnabledItTakesThemBack) {
    Animator& animator = MakeFigure(Striker);
    // At 0.5 the condition "Tired < 1" already holds, so the trigger is all that the strike still
    // needs when the animator is switched off.
    animator.SetFloat("Tired", 0.5f);
    animator.SetTrigger("Strike");
    animator.SetEnabled(false);
    Bone("Top").SetPositionAndRotation({3, 0, 0}, Euler(80, 0, 0));
    RunFrames(3);
    EXPECT_NEAR(Angle("Top"), 80, 0.1f);

    animator.SetEnabled(true);
    RunFrames(20);
    EXPECT_NEAR(Angle("Top"), 10, 0.01f);
    // The clips key rotations only, yet the position set by hand is undone too: Top returns to its
    // place at Root.
    EXPECT_THAT(Bone("Top").Position(), IsNear({0, 1, 0}));
    EXPECT_EQ(animator.GetFloat("Tired"), 0.5f);
}

TEST_F(AnimatorTest, ABlendKeepsItsClipsInStepAndMirrorsOneSideOntoTheOther) {
    Animator& animator = MakeFigure(R"({"parameters": {"Speed": "Float"}, "layers": {"Body": {"states": {"Go": {
        "blend": "Speed", "motions": [
            [0, {"clip": {"length": 1, "loop": true, "mirror": 0.5, "rotations": {"LeftLeg": [[0, 20, 8], [0.5, -20, 8]]}}}],
            [2, {"clip": {"length": 0.5, "loop": true, "mirror": 0.5, "rotations": {"LeftLeg": [[0, 40, 8], [0.5, -40, 8]]}}}]
        ]}}}}})");
    animator.SetFloat("Speed", 1);
    animator.Play("Go");
    RunSeconds(1);
    // Speed 1 lies midway between the motions at 0 and 2, so each counts half. They run 1 and 2
    // cycles a second, together 1.5, which puts the shared phase at 0.5 after one second: (-20 -
    // 40) / 2 = -30.
    EXPECT_NEAR(Angle("LeftLeg"), -30, 0.2f);
    // The right leg has no keys. It takes the left leg's pose from half a cycle away, (20 + 40) /
    // 2 = 30, with the turn about y mirrored from 8 to -8.
    EXPECT_NEAR(Angle("RightLeg"), 30, 0.2f);
    EXPECT_NEAR(Angle("RightLeg", 1), -8, 0.2f);

    animator.SetSpeed(0);
    RunSeconds(0.3);
    EXPECT_NEAR(Angle("LeftLeg"), -30, 0.2f);
}

TEST_F(AnimatorTest, AnUpperLayerMovesOnlyItsMaskAndHoldsItsSteadyBone) {
    Animator& animator = MakeFigure(R"({"layers": {
        "Body": {"states": {"Go": {"clip": {"rotations": {"Root": [0, 45], "LeftLeg": [20]}}}}},
        "Upper": {"mask": ["Top"], "steady": "Top",
                  "states": {"Aim": {"clip": {"rotations": {"Top": [0, 90], "LeftLeg": [70]}}}}}}})");
    RunFrames(1);
    // An upper layer starts with no weight, so Aim's 90 degrees do not show yet.
    EXPECT_NEAR(Angle("Top", 1), 0, 0.01f);

    animator.SetLayerWeight(1, 1);
    RunFrames(1);
    // Root is turned by 45 degrees, so plain layering would leave Top facing 135. As the steady
    // bone it faces 90, which is world right, while LeftLeg keeps Body's 20 because the mask
    // leaves it out.
    EXPECT_THAT(Bone("Top").Forward(), IsNear(axis::Right));
    EXPECT_NEAR(Angle("LeftLeg"), 20, 0.01f);
}

TEST_F(AnimatorTest, FaultyContentIsNamed) {
    // Each entry is a whole Body layer and a part of the message it must raise. A comparison needs
    // exactly one number after its sign, so a decimal comma, a second number and a missing one are
    // all refused.
    const std::pair<std::string_view, std::string_view> cases[] = {
        {R"({"states": {"A": {"clip": {"rotations": {"Tail": [1]}}}}})", "no bone Tail"},
        {R"({"states": {"A": {"clip": {"rotations": {"Top": [[0.5, 1], [0.2, 1]]}}}}})", "phases must rise"},
        {R"({"states": {"A": {"blend": "Nothing", "motions": []}}})", "no such parameter"},
        {R"({"states": {"A": {"clip": {}}}, "transitions": [{"to": "B"}]})", "no such state"},
        {R"({"states": {"A": {"clip": {}}}, "transitions": [{"to": "A", "when": ["Tired < 1,5"]}]})", "comparison"},
        {R"({"states": {"A": {"clip": {}}}, "transitions": [{"to": "A", "when": ["Tired > 1 2"]}]})", "comparison"},
        {R"({"states": {"A": {"clip": {}}}, "transitions": [{"to": "A", "when": ["Tired >"]}]})", "comparison"},
    };
    for (const auto& [layer, message] : cases)
        EXPECT_THAT(
            [&] {
                MakeFigure(fmt::format(R"({{"parameters": {{"Tired": "Float"}}, "layers": {{"Body": {}}}}})", layer));
            },
            testing::ThrowsMessage<ContentError>(testing::HasSubstr(message)));
    EXPECT_THROW(MakeFigure(Striker).SetBool("Tired", true), ContentError);
}

TEST_F(AnimatorTest, ASpinnerTurnsAboutItsOwnAxisAtALimitedSpeed) {
    Object& rotor = Make(R"({"rotation": [0, 90, 0], "components": {"Spinner": {"axis": [0, 0, 1], "speed": 90}}})");
    RunSeconds(1);
    EXPECT_THAT(rotor.Forward(), IsNear(axis::Right));
    // Yaw 90 points the rotor's own z along world right. A quarter turn about that axis in one
    // second brings its right side up.
    EXPECT_THAT(rotor.Right(), IsNear(axis::Up, 0.03f));
    rotor.Require<Spinner>().SetSpeed(9000);
    EXPECT_EQ(rotor.Require<Spinner>().Speed(), 3000);
}

} // namespace
