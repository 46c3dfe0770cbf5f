#pragma once

#include "player/kit/utils/GWKAudio.h"

namespace Gunwright {

/// Marks a trigger volume that is climbed along its object's up direction.
class Ladder final : public engine::Component {
public:
    /// The climber lends his own.
    void AssignAudioSource(engine::AudioSource* audio) { _audio = audio; }
    void PlayLadderFootstepSound();

    void Describe(engine::Fields& fields) override;

private:
    void Awake() override;

    std::vector<Clip> _footstepSounds;
    engine::Ref<engine::AudioSource> _audio;
};

} // namespace Gunwright
