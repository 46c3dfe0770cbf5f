/*
 * Runs a small state machine through a plain state and one that takes a payload, both writing into
 * one shared list of calls. The list therefore holds the exact order of exits, entries and
 * updates, which the test compares as a whole.
 */
#include "frame/states/StateMachine.h"

#include <gmock/gmock.h>

namespace {

using namespace Code::Infrastructure;
using Calls = std::vector<std::string>;

struct Resting final : IState {
    explicit Resting(Calls& calls) : calls(calls) {}
    void Enter() override { calls.push_back("enter rest"); }
    void Update() override { calls.push_back("update rest"); }
    void Exit() override { calls.push_back("exit rest"); }
    Calls& calls;
};

struct Passing final : IPayloadedState<std::string> {
    // Holds the machine so that it can leave this state from inside its own Enter, while the outer
    // switch is still running.
    Passing(StateMachine& machine, Calls& calls) : machine(machine), calls(calls) {}
    void Enter(std::string word) override {
        calls.push_back(word);
        machine.Enter<Resting>();
    }
    void Exit() override { calls.push_back("exit pass"); }
    StateMachine& machine;
    Calls& calls;
};

struct Machine final : StateMachine {
    explicit Machine(Calls& calls) {
        Add<Resting>(calls);
        Add<Passing>(*this, calls);
    }
};

TEST(StateMachine, ExitsBeforeEnteringAndMaySwitchAgainFromEnter) {
    Calls calls;
    Machine machine(calls);
    // With no state entered yet, Update must record nothing, so the list starts with "enter rest".
    machine.Update();
    machine.Enter<Resting>();
    machine.Enter<Passing, std::string>("hello");
    machine.Update();

    EXPECT_THAT(calls,
                testing::ElementsAre("enter rest", "exit rest", "hello", "exit pass", "enter rest", "update rest"));
    EXPECT_EQ(machine.PreviousState(), &machine.GetState<Passing>());
    // IState was not added to the machine, so asking for it throws, and Resting has to remain the
    // current state.
    EXPECT_THROW(machine.Enter<IState>(), std::logic_error);
    EXPECT_TRUE(machine.IsIn<Resting>());
}

} // namespace
