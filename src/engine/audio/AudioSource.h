#pragma once

#include "engine/audio/Sound.h"
#include "engine/scene/Component.h"
#include "engine/scene/Content.h"

namespace engine {

/// Plays sounds from its object's place. Its settings also apply to what is already playing.
/// Disabling it ends all its sounds, and while disabled it starts none.
class AudioSource final : public EngineComponent {
public:
    /// Starts the clip from its beginning.
    void Play();
    /// Ends the clip and the one-shots.
    void Stop();
    /// Plays a sound over whatever else is playing; nothing for an empty one.
    void PlayOneShot(const Asset<Sound>& sound, float volumeScale = 1);
    bool IsPlaying() const;

    const Asset<Sound>& Clip() const { return _clip; }
    void SetClip(Asset<Sound> clip) { _clip = std::move(clip); }
    bool Loop() const { return _loop; }
    void SetLoop(bool loop) { _loop = loop; }
    /// Whether the clip starts whenever the source is enabled.
    bool PlayOnStart() const { return _playOnStart; }
    void SetPlayOnStart(bool play) { _playOnStart = play; }
    float Volume() const { return _volume; }
    void SetVolume(float volume) { _volume = Clamp01(volume); }
    float Pitch() const { return _pitch; }
    void SetPitch(float pitch) { _pitch = pitch > 0 ? pitch : 0; }
    /// At 0 it is heard alike everywhere; at 1 it has a direction and fades with distance.
    float SpatialBlend() const { return _spatialBlend; }
    void SetSpatialBlend(float blend) { _spatialBlend = Clamp01(blend); }
    /// The name of a mixer group.
    const std::string& Group() const { return _group; }
    void SetGroup(std::string group) { _group = std::move(group); }

    /// The share of its volume that arrives so far away.
    float Attenuation(float distance) const;

    void Describe(Fields& fields) override;

private:
    void OnEnable() override;
    void OnDisable() override;

    Asset<Sound> _clip;
    std::string _group = "SFX";
    float _volume = 1;
    float _pitch = 1;
    float _spatialBlend = 1;
    /// At full volume up to the first, silent from the second on.
    float _minDistance = 8;
    float _maxDistance = 120;
    bool _loop = false;
    bool _playOnStart = false;
};

} // namespace engine
