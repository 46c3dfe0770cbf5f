#pragma once

#include "engine/core/Event.h"
#include "frame/states/Tickable.h"
#include "world/maps/MapCleanupService.h"

namespace engine {
class Object;
}

namespace Code::Logic {

/// Announces each whole metre of height that the player reaches for the first time in a map.
class PlayerHeightTracker final : public ITickable, public Services::ICleanable {
public:
    static inline engine::Event<int> ReachedNewHeight;

    void SetPlayer(engine::Object& player);
    void Tick() override;
    void Cleanup() override { _player = nullptr; }

private:
    engine::Ref<engine::Object> _player;
    int _maxHeight = 0;
};

} // namespace Code::Logic
