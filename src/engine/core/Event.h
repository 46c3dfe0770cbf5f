#pragma once

#include <functional>
#include <memory>
#include <vector>

namespace engine {

namespace detail {
struct EventSlot {
    EventSlot();
    virtual ~EventSlot();
    bool connected = true;
};
} // namespace detail

/// Keeps one handler subscribed. Destroying, resetting or overwriting it unsubscribes.
class [[nodiscard]] Subscription {
public:
    Subscription() = default;
    explicit Subscription(std::shared_ptr<detail::EventSlot> slot) : _slot(std::move(slot)) {}
    Subscription(Subscription&&) noexcept = default;
    Subscription& operator=(Subscription&& other) noexcept;
    ~Subscription() { Reset(); }

    void Reset();
    explicit operator bool() const { return _slot != nullptr; }

    /// How many there are in the whole process; for finding leaks.
    static int LiveCount();

private:
    std::shared_ptr<detail::EventSlot> _slot;
};

/// Several subscriptions that end together.
class Subscriptions {
public:
    void operator+=(Subscription subscription);
    void Clear();

private:
    std::vector<Subscription> _all;
};

/// Calls its handlers in the order they subscribed. A handler may subscribe, unsubscribe, raise the event again or
/// destroy it; one that joins during a raise waits for the next, and one that leaves is not called any more.
template <class... Args>
class Event {
public:
    Event() = default;
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;

    Subscription Subscribe(std::function<void(Args...)> handler) {
        std::erase_if(_slots, [](const auto& slot) { return slot.expired(); });
        auto slot = std::make_shared<Slot>();
        slot->handler = std::move(handler);
        _slots.push_back(slot);
        return Subscription(std::move(slot));
    }

    void Raise(Args... args) const {
        const auto slots = _slots;
        for (const auto& entry : slots)
            if (const auto slot = entry.lock(); slot && slot->connected)
                slot->handler(args...);
    }

private:
    struct Slot final : detail::EventSlot {
        std::function<void(Args...)> handler;
    };

    std::vector<std::weak_ptr<Slot>> _slots;
};

} // namespace engine
