/*
 * Counter's coroutines add to a count around their waits, so the number after some frames tells
 * how far a routine got and whether it was ended. The tests start them through a component, let
 * frames pass, and pause, stop or destroy things in between. The tween tests do the same with
 * positions and scales, whose values at a given time show what a tween did.
 */
#include "engine/scene/Tweening.h"
#include "support/engine/EngineTest.h"

namespace engine {
namespace {

struct Counter : Component {
    // Counts before it waits, so the start alone makes 1.
    Routine Count(Wait wait) {
        for (;;) {
            ++*count;
            co_await wait;
        }
    }

    Routine Pause() { co_await Seconds(0.5); }

    Routine CountAfterPauses() {
        co_await Pause();
        co_await Pause();
        ++*count;
    }

    // An ending takes hold at a wait: the code after the action still runs and counts 1. A count
    // of 2 would mean that the routine outlived its ending.
    Routine CountThenDo(std::function<void()> action) {
        co_await NextFrame();
        action();
        ++*count;
        co_await NextFrame();
        ++*count;
    }

    // Shared, so that a test can read the count after the component is destroyed.
    std::shared_ptr<int> count = std::make_shared<int>();
};

class RoutineTest : public support::EngineTest {
protected:
    // Has to be declared before _count, which is initialised from it.
    Counter& _counter = _scene.Create("Counter").Add<Counter>();
    std::shared_ptr<int> _count = _counter.count;
};

TEST_F(RoutineTest, RunsToItsFirstWaitAtOnceAndNoWaitEndsInItsOwnFrame) {
    _counter.StartRoutine(_counter.Count(Seconds(0)));
    EXPECT_EQ(*_count, 1);
    RunFrames(3);
    // One at the start and one in each of the three frames: a wait of zero seconds still lasts
    // until the next frame.
    EXPECT_EQ(*_count, 4);
}

TEST_F(RoutineTest, OnlyRealTimeGoesOnWhilePaused) {
    Counter& real = _scene.Create("Real").Add<Counter>();
    _counter.StartRoutine(_counter.Count(Seconds(1)));
    real.StartRoutine(real.Count(RealSeconds(1)));
    _engine.SetPaused(true);
    RunSeconds(2);
    EXPECT_EQ(*_count, 1);
    // Counts at 0, 1 and 2 s of real time, while the paused counter stays at its first.
    EXPECT_EQ(*real.count, 3);
}

TEST_F(RoutineTest, WaitsForAnotherRoutine) {
    const RoutineHandle routine = _counter.StartRoutine(_counter.CountAfterPauses());
    // Two pauses of 0.5 s take 60 frames in all, so the second has to begin in the frame in which
    // the first ends.
    RunFrames(59);
    EXPECT_TRUE(routine.IsRunning());
    RunFrames(1);
    EXPECT_EQ(*_count, 1);
    EXPECT_FALSE(routine.IsRunning());
}

TEST_F(RoutineTest, EndsWithItsOwnerOnALongerLivedRunner) {
    // The Runner drives the routine, but the coroutine belongs to _counter and has to end with it.
    const RoutineHandle routine = _scene.Create("Runner").Add<Counter>().StartRoutine(_counter.Count(NextFrame()));
    _counter.GetObject().Destroy();
    RunFrames(5);
    // One at the start and one in the frame after Destroy, which takes the object away only once
    // that frame's routines have run.
    EXPECT_EQ(*_count, 2);
    EXPECT_FALSE(routine.IsRunning());
}

TEST_F(RoutineTest, MayStopDeactivateOrDestroyItself) {
    RoutineHandle routine;
    Object& object = _counter.GetObject();
    // Switching off and on again shows that a routine does not resume with its object. Destroy has
    // to come last, since the others need the object.
    const std::function<void()> endings[] = {
        [&] { routine.Stop(); }, [&] { object.SetActive(false), object.SetActive(true); }, [&] { object.Destroy(); }};
    for (const auto& ending : endings) {
        *_count = 0;
        routine = _counter.StartRoutine(_counter.CountThenDo(ending));
        RunFrames(4);
        EXPECT_EQ(*_count, 1);
    }
}

using TweenTest = support::EngineTest;

TEST_F(TweenTest, ReadsItsStartAfterTheDelayAndComesBackOnAYoyo) {
    Object& object = _scene.Create("Thing");
    int completions = 0;
    tween::LocalMove(object, {10, 0, 0}, 1)
        .SetEase(Ease::Linear)
        .SetDelay(0.5f)
        .SetLoops(2, LoopType::Yoyo)
        .OnComplete(object, [&] { ++completions; });
    RunSeconds(0.25);
    object.SetPosition({2, 0, 0});
    RunSeconds(0.75);
    // The move begins at 0.5 s from x 2, where the object is by then. Half a second later it is
    // halfway to 10, at 6; a start read at creation would give 5.
    EXPECT_NEAR(object.Position().x, 6, 0.01);
    RunSeconds(2);
    EXPECT_EQ(object.Position().x, 2);
    // Both legs together count as one completion.
    EXPECT_EQ(completions, 1);
}

TEST_F(TweenTest, NeverCompletesOnceKilledOrOrphaned) {
    Object& killed = _scene.Create("Killed");
    Object& destroyed = _scene.Create("Destroyed");
    Object& survivor = _scene.Create("Survivor");
    const auto fail = [] { ADD_FAILURE(); };
    tween::Scale(killed, Vec3(3), 1).SetEase(Ease::Linear).OnComplete(killed, fail);
    // The tween's target and the owner of its callback differ here. Losing the target ends the
    // tween, while losing the owner, as on the next line, drops the callback but lets the scale
    // reach 3.
    tween::Scale(destroyed, Vec3(3), 1).OnComplete(survivor, fail);
    tween::Scale(survivor, Vec3(3), 1).OnComplete(destroyed, fail);
    RunSeconds(0.5);
    tween::Kill(killed);
    destroyed.Destroy();
    RunSeconds(1);
    EXPECT_NEAR(killed.LocalScale().x, 2, 0.01);
    EXPECT_EQ(survivor.LocalScale().x, 3);
}

} // namespace
} // namespace engine
