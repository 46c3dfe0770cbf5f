#pragma once

#include "engine/core/Event.h"
#include "engine/core/Ref.h"

namespace Code::Logic {

/// Told by a gun after each shot. A gun does not know what it hits; its owner works that out.
class ITargetShootingService : public engine::Referable {
public:
    engine::Event<> OnShoot;

    virtual void OnShot() = 0;
};

/// Passes a bot weapon's shots on to whichever of the bot's states is listening.
class BotShootingService final : public ITargetShootingService {
public:
    void OnShot() override { OnShoot.Raise(); }
};

} // namespace Code::Logic
