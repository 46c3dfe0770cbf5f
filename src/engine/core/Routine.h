#pragma once

#include "engine/core/Ref.h"

#include <coroutine>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace engine {

class Clock;

namespace detail {
struct RoutineState;
}

/// What a routine waits for. No wait ends in the frame that began it.
struct Wait {
    double gameSeconds = 0;
    double realSeconds = 0;
};

inline Wait NextFrame() {
    return {};
}
inline Wait Seconds(double seconds) {
    return {.gameSeconds = seconds};
}
inline Wait RealSeconds(double seconds) {
    return {.realSeconds = seconds};
}

/// A timed coroutine, which may `co_await` a `Wait` or another routine. It does nothing until it is started.
///
/// It must be a method of a `Referable` (or take one by reference) and ends when that owner does, whoever runs it.
/// Take other arguments by value and scene things as `Ref`: the caller's variables are gone after the first wait.
class [[nodiscard]] Routine {
public:
    struct promise_type {
        template <class... Args>
        explicit promise_type(Args&... args) {
            static_assert((std::is_base_of_v<Referable, std::remove_cvref_t<Args>> || ...),
                          "A routine needs a Referable owner");
            (Adopt(args) || ...);
        }

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        std::suspend_always await_transform(Wait wait);
        std::suspend_always await_transform(Routine&& inner);
        void return_void() {}
        void unhandled_exception() { throw; }

        template <class T>
        bool Adopt(T& argument) {
            if constexpr (std::is_base_of_v<Referable, T>)
                owner = static_cast<const Referable&>(argument).GetLifetime();
            return std::is_base_of_v<Referable, T>;
        }

        Lifetime owner;
        detail::RoutineState* state = nullptr;
    };

    Routine(Routine&& other) noexcept : _handle(std::exchange(other._handle, {})) {}
    Routine& operator=(Routine&&) = delete;
    ~Routine();

private:
    friend struct detail::RoutineState;
    using Handle = std::coroutine_handle<promise_type>;

    explicit Routine(Handle handle) : _handle(handle) {}

    Handle _handle;
};

/// Names a started routine. Dropping the handle leaves the routine running.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<detail::RoutineState> state) : _state(std::move(state)) {}

    bool IsRunning() const;
    /// Harmless when nothing runs. A routine that stops itself goes on to its next wait and ends there.
    void Stop() const;

private:
    std::weak_ptr<detail::RoutineState> _state;
};

/// Resumes routines as their waits end, in the order they were started.
class Routines {
public:
    explicit Routines(const Clock& clock) : _clock(clock) {}

    /// Runs the routine up to its first wait at once. Its handle is added to `roster` before that.
    RoutineHandle Start(Routine routine, std::vector<RoutineHandle>* roster = nullptr);
    void Advance();

private:
    const Clock& _clock;
    std::vector<std::shared_ptr<detail::RoutineState>> _running;
};

} // namespace engine
