/*
 * Passes an audio source's requests on to the engine's `Audio`, which is also what answers whether
 * it is playing; the source itself holds only settings. Starting a sound needs an enabled source
 * on an active object, while stopping has no such condition.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/Audio.h"
#include "engine/scene/Fields.h"

namespace engine {

void AudioSource::Describe(Fields& fields) {
    fields("clip", _clip);
    fields("loop", _loop);
    fields("playOnStart", _playOnStart);
    fields("volume", _volume);
    fields("pitch", _pitch);
    fields("spatialBlend", _spatialBlend);
    fields("group", _group);
    fields("minDistance", _minDistance);
    fields("maxDistance", _maxDistance);
    if (_minDistance <= 0 || _maxDistance <= _minDistance)
        fields.Fail("the distances must rise from above 0");
}

void AudioSource::Play() {
    Audio& audio = GetEngine().Get<Audio>();
    // Comes before the check, so a source that may not start still stops what it was playing.
    audio.Stop(*this, true);
    if (Enabled() && GetObject().ActiveInHierarchy())
        audio.Start(_clip, this, 1, true);
}

void AudioSource::Stop() {
    GetEngine().Get<Audio>().Stop(*this, false);
}

void AudioSource::PlayOneShot(const Asset<Sound>& sound, float volumeScale) {
    if (Enabled() && GetObject().ActiveInHierarchy())
        GetEngine().Get<Audio>().Start(sound, this, volumeScale, false);
}

bool AudioSource::IsPlaying() const {
    return GetEngine().Get<Audio>().IsPlaying(*this);
}

// With distances 8 and 120, a sound 64 away has 0.5 remaining, times 8 / 64, so 0.0625 arrives at
// a blend of 1, and about 0.53 at 0.5.
float AudioSource::Attenuation(float distance) const {
    const float remaining = Clamp01((_maxDistance - distance) / (_maxDistance - _minDistance));
    return Lerp(1.0f, remaining * _minDistance / std::max(distance, _minDistance), _spatialBlend);
}

void AudioSource::OnEnable() {
    if (_playOnStart)
        Play();
}

void AudioSource::OnDisable() {
    Stop();
}

} // namespace engine
