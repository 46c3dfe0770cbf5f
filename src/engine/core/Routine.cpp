/*
 * Runs coroutines as stacks: awaiting a routine pushes it, and the top one is resumed until it
 * begins a wait or the stack is empty. `Start` takes a routine to its first wait; `Advance`
 * resumes those whose waits are over, then drops the ended ones. One expired owner anywhere in a
 * stack ends the whole stack.
 */
#include "engine/core/Routine.h"

#include "engine/core/Clock.h"

#include <algorithm>

namespace engine {

/// A started routine, with the routines it is waiting for stacked on top of it.
struct detail::RoutineState {
    explicit RoutineState(const Clock& clock) : clock(clock) {}

    void Push(Routine routine) {
        // Lets a `co_await` inside the routine reach this stack.
        routine._handle.promise().state = this;
        stack.push_back(std::move(routine));
    }

    void BeginWait(Wait wait) {
        // Lets 0.1 s end after six frames of 1/60 s, whatever the rounding.
        constexpr double Tolerance = 1e-6;
        waiting = true;
        waitFrame = clock.FrameCount();
        gameDeadline = clock.Now() + wait.gameSeconds - Tolerance;
        realDeadline = clock.RealNow() + wait.realSeconds - Tolerance;
    }

    // A time that the wait left at 0 gives a deadline already past, so all three tests can be
    // joined.
    bool IsDue() const {
        return clock.FrameCount() > waitFrame && clock.Now() >= gameDeadline && clock.RealNow() >= realDeadline;
    }

    bool IsRunning() const {
        const auto orphaned = [](const Routine& routine) { return routine._handle.promise().owner.expired(); };
        return !stopped && !stack.empty() && std::ranges::none_of(stack, orphaned);
    }

    void Resume() {
        waiting = false;
        while (!waiting && IsRunning()) {
            // Copied out, because resuming may push an inner routine and move the elements of
            // `stack`. In that case `top` is not done, so the pop below removes only a finished
            // routine.
            const Routine::Handle top = stack.back()._handle;
            try {
                top.resume();
            } catch (...) {
                // A coroutine left by an exception must not be resumed again; this makes the next
                // `Advance` drop it.
                stopped = true;
                throw;
            }
            if (top.done())
                stack.pop_back();
        }
    }

    ~RoutineState() {
        // Inner routines may refer to the variables of outer ones.
        while (!stack.empty())
            stack.pop_back();
    }

    const Clock& clock;
    std::vector<Routine> stack;
    std::int64_t waitFrame = 0;
    double gameDeadline = 0;
    double realDeadline = 0;
    bool waiting = false;
    bool stopped = false;
};

std::suspend_always Routine::promise_type::await_transform(Wait wait) {
    state->BeginWait(wait);
    return {};
}

std::suspend_always Routine::promise_type::await_transform(Routine&& inner) {
    state->Push(std::move(inner));
    return {};
}

Routine::~Routine() {
    if (_handle)
        _handle.destroy();
}

bool RoutineHandle::IsRunning() const {
    const auto state = _state.lock();
    return state && state->IsRunning();
}

void RoutineHandle::Stop() const {
    if (const auto state = _state.lock())
        state->stopped = true;
}

RoutineHandle Routines::Start(Routine routine, std::vector<RoutineHandle>* roster) {
    const auto state = std::make_shared<detail::RoutineState>(_clock);
    state->Push(std::move(routine));
    _running.push_back(state);
    if (roster)
        roster->emplace_back(state);
    state->Resume();
    return RoutineHandle(state);
}

void Routines::Advance() {
    // A resumed routine may start others and grow `_running`, which would invalidate iterators.
    // The index stays good, and so does `state`, which lives behind a pointer.
    for (std::size_t index = 0; index < _running.size(); ++index)
        if (detail::RoutineState& state = *_running[index]; state.IsDue())
            state.Resume();
    std::erase_if(_running, [](const auto& state) { return !state->IsRunning(); });
}

} // namespace engine
