#pragma once

#include "engine/core/Ref.h"
#include "sdk/standins/AdSupply.h"
#include "sdk/standins/Replies.h"

namespace engine {
class Engine;
}

namespace sdk {

class AdCard;

/// What the two ad stand-ins share: their supply, their replies and the one screen.
class AdStage {
public:
    AdStage(engine::Engine& engine, Replies& replies, AdSupply supply)
        : engine(engine), replies(replies), supply(supply) {}

    /// Puts up the card, whose end `onEnd` hears of in the next frame. False when it cannot be shown.
    bool Show(std::function<void(bool completed)> onEnd);
    bool IsShowing() const;

    engine::Engine& engine;
    Replies& replies;
    AdSupply supply;

private:
    engine::Ref<AdCard> _card;
};

} // namespace sdk
