#pragma once

#include "engine/core/Event.h"
#include "frame/states/Tickable.h"
#include "world/maps/MapCleanupService.h"

namespace engine {
class Object;
}

namespace Code::Logic {

/// Announces each whole metre of height that the player reaches for the first time in a map.
class IPlayerHeightTracker : public ITickable {
public:
    virtual void SetPlayer(engine::Object& player) = 0;
};

/// Each map makes its own, so the record starts at 0.
class PlayerHeightTracker final : public IPlayerHeightTracker, public Services::ICleanable {
public:
    static inline engine::Event<int> ReachedNewHeight;

    void SetPlayer(engine::Object& player) override;
    void Tick() override;
    void Cleanup() override { _player = nullptr; }

private:
    engine::Ref<engine::Object> _player;
    int _maxHeight = 0;
};

} // namespace Code::Logic
