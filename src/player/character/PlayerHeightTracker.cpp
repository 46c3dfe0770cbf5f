/*
 * Raises an event with the floored height whenever it beats the record, so a jump from 2 to 5
 * announces only 5.
 */
#include "player/character/PlayerHeightTracker.h"

#include "engine/scene/Object.h"

namespace Code::Logic {

void PlayerHeightTracker::SetPlayer(engine::Object& player) {
    _player = player;
}

void PlayerHeightTracker::Tick() {
    if (!_player)
        return;
    const int height = static_cast<int>(std::floor(_player->Position().y));
    if (height <= _maxHeight)
        return;
    _maxHeight = height;
    ReachedNewHeight.Raise(height);
}

} // namespace Code::Logic
