#pragma once

#include "engine/audio/Mixer.h"
#include "engine/audio/Sound.h"
#include "engine/scene/Engine.h"

namespace engine {

class AudioDevice;
class AudioSource;

enum class AudioOutput {
    /// Sounds start and end as usual, unheard.
    None,
    /// The machine's sound device, or as `None` where there is none.
    Device,
    /// The mix is fetched with `Audio::Listen`.
    Loopback
};

/// Everything that is playing, heard from the main camera. Sounds run in real time, and rest while game time is held.
class Audio final : public System {
public:
    /// Only so many sounds are heard at once: the loudest.
    static constexpr int ChannelCount = 24;

    Audio(Engine& engine, AudioOutput output);
    ~Audio() override;

    /// A sound has been started, on a source or (with null) by `PlayOneShot`.
    Event<const Asset<Sound>&, AudioSource*> Played;

    Mixer& GetMixer() { return _mixer; }
    /// A sound without a place, as for the UI. Nothing for an empty one.
    void PlayOneShot(const Asset<Sound>& sound, float volume = 1);

    /// The next seconds of the mix as (left, right) samples; empty unless the output is `Loopback`.
    std::vector<Vec2> Listen(float seconds);

    void EndFrame() override;

private:
    friend class AudioSource;
    struct Voice;

    void Start(const Asset<Sound>& sound, AudioSource* source, float volume, bool isClip);
    void Stop(const AudioSource& source, bool clipOnly);
    bool IsPlaying(const AudioSource& source) const;
    void Advance(float seconds);
    void Output();

    Engine& _engine;
    Mixer _mixer;
    std::unique_ptr<AudioDevice> _device;
    std::vector<Voice> _voices;
    int _lastVoiceId = 0;
};

void InstallAudio(Engine& engine, AudioOutput output = AudioOutput::None);

} // namespace engine
