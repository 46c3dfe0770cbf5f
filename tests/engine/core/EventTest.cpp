/*
 * Raises events whose handlers subscribe, unsubscribe or destroy the event in the middle of the
 * call.
 */
#include "support/engine/EngineTest.h"

namespace engine {
namespace {

// In the first round handler 1 drops itself and 2, which has not had its turn, and adds L, which
// waits for the next round: "13". The second round appends "3L".
TEST(Event, HandlersMayChangeTheListWhileItIsRaised) {
    Event<> event;
    std::string calls;
    Subscription first, second, late;
    first = event.Subscribe([&] {
        calls += "1";
        first.Reset();
        second.Reset();
        late = event.Subscribe([&] { calls += "L"; });
    });
    second = event.Subscribe([&] { calls += "2"; });
    const Subscription third = event.Subscribe([&] { calls += "3"; });

    event.Raise();
    EXPECT_EQ(calls, "13");
    event.Raise();
    EXPECT_EQ(calls, "133L");
}

TEST(Event, EitherSideMayGoFirst) {
    const int before = Subscription::LiveCount();
    {
        auto event = std::make_unique<Event<int>>();
        int heard = 0;
        // Subscribed first, so the event is already gone when the listener's turn comes; it must
        // still hear the 4. Both subscriptions then outlive their event and must still be counted
        // off.
        const Subscription destroyer = event->Subscribe([&](int) { event.reset(); });
        const Subscription listener = event->Subscribe([&](int value) { heard = value; });
        event->Raise(4);
        EXPECT_EQ(heard, 4);
    }
    EXPECT_EQ(Subscription::LiveCount(), before);
}

} // namespace
} // namespace engine
