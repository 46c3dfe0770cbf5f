/*
 * Keeps the time of every playing sound itself, so that sounds start and end alike with or without
 * a device. `EndFrame` first moves the voices on and drops those that have ended, then works out
 * how each is heard from the main camera and hands the loudest to the device. A voice without a
 * channel keeps its place in time, and can be heard from the right offset once it gets one.
 */
#include "engine/audio/Audio.h"

#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/scene/Fields.h"

namespace engine {
namespace {

// The mixer group for voices whose `source` is empty.
constexpr std::string_view PlacelessGroup = "SFX";
/// A sound with less gain than this gets no channel.
constexpr float Inaudible = 0.002f;

} // namespace

/// One playing sound, whether or not it has a channel.
struct Audio::Voice {
    // Counts from 1, as the device marks a free channel with 0.
    int id;
    Asset<Sound> sound;
    Ref<AudioSource> source;
    float volume;
    /// Started by `AudioSource::Play`, and so subject to its loop setting.
    bool isClip;
    // Seconds into the sound, not since its start: at pitch 2 it gains two a second.
    float time = 0;
    /// It has not been through the end of a frame yet.
    bool isNew = true;

    // Asks the source each time, so a change of its loop setting reaches a sound that is already
    // playing.
    bool Loops() const { return isClip && source && source->Loop(); }
    float Pitch() const { return source ? source->Pitch() : 1; }
};

// `_mixer` is a copy, so changes made through `GetMixer` do not touch the loaded asset.
Audio::Audio(Engine& engine, AudioOutput output)
    : _engine(engine), _mixer(*engine.GetContent().Load<Mixer>("Settings/Mixer")) {
    if (output == AudioOutput::None)
        return;
    _device = AudioDevice::Open(output == AudioOutput::Loopback, ChannelCount);
    if (!_device)
        log::Warning("There is no sound device, so the game is silent");
}

// Defined here because `Voice` and `AudioDevice` are incomplete types in the header.
Audio::~Audio() = default;

void Audio::PlayOneShot(const Asset<Sound>& sound, float volume) {
    Start(sound, nullptr, volume, false);
}

void Audio::Start(const Asset<Sound>& sound, AudioSource* source, float volume, bool isClip) {
    if (!sound)
        return;
    _voices.push_back({++_lastVoiceId, sound, source, volume, isClip});
    // Raised after the voice is in the list, so a handler already finds the source playing.
    Played.Raise(sound, source);
}

// With `clipOnly`, one-shots on the source play on. The device falls silent at its next `Play`.
void Audio::Stop(const AudioSource& source, bool clipOnly) {
    std::erase_if(_voices,
                  [&](const Voice& voice) { return voice.source.Get() == &source && (voice.isClip || !clipOnly); });
}

bool Audio::IsPlaying(const AudioSource& source) const {
    return std::ranges::any_of(_voices, [&](const Voice& voice) { return voice.source.Get() == &source; });
}

std::vector<Vec2> Audio::Listen(float seconds) {
    return _device ? _device->Render(seconds) : std::vector<Vec2>();
}

void Audio::EndFrame() {
    // An empty list stops every channel, while the voices keep their times and later resume from
    // there.
    if (_engine.Time().IsHeld()) {
        if (_device)
            _device->Play({});
        return;
    }
    Advance(_engine.Time().RealDeltaTime());
    if (_device)
        Output();
}

void Audio::Advance(float seconds) {
    for (Voice& voice : _voices) {
        // The frame in which a sound was started is not counted, so it is first heard from its
        // beginning.
        if (!std::exchange(voice.isNew, false))
            voice.time += seconds * voice.Pitch();
        // Wrapped before the ended voices are dropped, so a loop never counts as ended: 2.1
        // seconds into a sound of 2 becomes 0.1.
        if (voice.Loops())
            voice.time = std::fmod(voice.time, voice.sound->Length());
    }
    std::erase_if(_voices, [](const Voice& voice) { return voice.time >= voice.sound->Length(); });
}

void Audio::Output() {
    const Camera* camera = Camera::Main(_engine);
    const Pose listener = camera ? camera->GetObject().WorldPose() : Pose();
    std::vector<AudioDevice::Signal> signals;
    for (const Voice& voice : _voices) {
        float gain = voice.volume;
        Vec3 direction(0);
        if (const AudioSource* source = voice.source) {
            // Distance only affects the gain; the direction is a blend from straight ahead to the
            // source's bearing in the listener's space. It stays zero without spatial blend.
            const Vec3 offset = source->GetObject().Position() - listener.position;
            gain *= source->Volume() * source->Attenuation(glm::length(offset)) * _mixer.GainOf(source->Group());
            if (source->SpatialBlend() > 0)
                direction =
                    Lerp(axis::Forward, glm::inverse(listener.rotation) * Normalized(offset), source->SpatialBlend());
        } else {
            gain *= _mixer.GainOf(PlacelessGroup);
        }
        // A voice at pitch 0 gives up its channel but stays in the list, its time standing still.
        if (gain > Inaudible && voice.Pitch() > 0)
            signals.push_back({voice.id, voice.sound, voice.time, gain, voice.Pitch(), voice.Loops(), direction});
    }
    // `AudioDevice::Play` relies on getting no more signals than it has channels. The sort is
    // stable, so among equal gains the voices started first keep theirs.
    if (signals.size() > ChannelCount) {
        std::ranges::stable_sort(signals, std::greater(), &AudioDevice::Signal::gain);
        signals.resize(ChannelCount);
    }
    // Called even without signals, since that is how the channels of ended voices are stopped.
    _device->Play(signals);
}

void InstallAudio(Engine& engine, AudioOutput output) {
    engine.Add<Audio>(engine, output);
    engine.GetRegistry().Add<AudioSource>();
}

} // namespace engine
