/*
 * Turns its object's collider into a trigger when it wakes, and plays climbing steps on the audio
 * source assigned last; with none assigned, it stays silent.
 */
#include "player/kit/movement/Ladder.h"

#include "engine/physics/Collider.h"
#include "engine/scene/Fields.h"

namespace Gunwright {

void Ladder::PlayLadderFootstepSound() {
    if (!_audio)
        return;
    GWKAudio::RouteToSFX(*_audio);
    GWKAudio::PlayStep(*_audio, _footstepSounds);
}

void Ladder::Describe(engine::Fields& fields) {
    fields("footstepSounds", _footstepSounds);
}

void Ladder::Awake() {
    auto& volume = GetObject().Require<engine::Collider>();
    volume.SetTrigger(true);
    volume.SetEnabled(true);
}

} // namespace Gunwright
