/*
 * Ends subscriptions and counts the live slots. A subscription owns its slot, while the event only
 * refers to it weakly.
 */
#include "engine/core/Event.h"

#include <utility>

namespace engine {

namespace {
int liveSlots = 0;
}

detail::EventSlot::EventSlot() {
    ++liveSlots;
}

detail::EventSlot::~EventSlot() {
    --liveSlots;
}

Subscription& Subscription::operator=(Subscription&& other) noexcept {
    // Taken out before `Reset`, so that assigning a subscription to itself keeps it.
    auto slot = std::move(other._slot);
    Reset();
    _slot = std::move(slot);
    return *this;
}

void Subscription::Reset() {
    // A running handler's slot outlives this, and the flag stops a nested raise from calling it
    // again.
    if (const auto slot = std::exchange(_slot, nullptr))
        slot->connected = false;
}

int Subscription::LiveCount() {
    return liveSlots;
}

void Subscriptions::operator+=(Subscription subscription) {
    _all.push_back(std::move(subscription));
}

void Subscriptions::Clear() {
    _all.clear();
}

} // namespace engine
