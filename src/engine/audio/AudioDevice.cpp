/*
 * Plays sounds through a fixed set of OpenAL sources, one to a channel. Each `Play` gets the
 * complete list of what should be heard: channels whose signal is gone are stopped, those still
 * listed are updated, and new signals start on free ones. Sample buffers are made on a sound's
 * first use and kept until the device is destroyed. With loopback nothing reaches a speaker, and
 * `Render` fetches the mix instead.
 */
#include "engine/audio/AudioDevice.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/alext.h>

#include <algorithm>

namespace engine {
namespace {

// Pairs of a key and its value, ended by 0. Stereo floats make one sample pair as large as the
// `Vec2` that `Render` fills.
constexpr ALCint LoopbackFormat[] = {ALC_FORMAT_CHANNELS_SOFT,
                                     ALC_STEREO_SOFT,
                                     ALC_FORMAT_TYPE_SOFT,
                                     ALC_FLOAT_SOFT,
                                     ALC_FREQUENCY,
                                     Sound::SampleRate,
                                     0};
/// OpenAL takes no pitch of 0.
constexpr float LowestPitch = 0.01f;

} // namespace

// Members are destroyed in reverse order, so the context goes before its device is closed, as
// OpenAL requires.
struct AudioDevice::Connection {
    std::unique_ptr<ALCdevice, decltype(&alcCloseDevice)> device{nullptr, alcCloseDevice};
    std::unique_ptr<ALCcontext, decltype(&alcDestroyContext)> context{nullptr, alcDestroyContext};
};

std::unique_ptr<AudioDevice> AudioDevice::Open(bool loopback, int channelCount) {
    auto connection = std::make_unique<Connection>();
    connection->device.reset(loopback ? alcLoopbackOpenDeviceSOFT(nullptr) : alcOpenDevice(nullptr));
    if (connection->device)
        connection->context.reset(alcCreateContext(connection->device.get(), loopback ? LoopbackFormat : nullptr));
    // Also reached when the device did not open. A device that opened without a context is closed
    // by `connection`.
    if (!connection->context)
        return nullptr;
    return std::unique_ptr<AudioDevice>(new AudioDevice(std::move(connection), loopback, channelCount));
}

AudioDevice::AudioDevice(std::unique_ptr<Connection> connection, bool loopback, int channelCount)
    : _connection(std::move(connection)), _loopback(loopback), _channels(channelCount) {
    // OpenAL calls act on the current context, so this must come before sources are made.
    alcMakeContextCurrent(_connection->context.get());
    // The gain of a signal already includes distance, so OpenAL must not weaken it again.
    alDistanceModel(AL_NONE);
    for (Channel& channel : _channels)
        alGenSources(1, &channel.source);
}

// Sources go first, because a buffer still attached to one cannot be deleted. The context is
// released last, before `_connection` destroys it.
AudioDevice::~AudioDevice() {
    alcMakeContextCurrent(_connection->context.get());
    for (const Channel& channel : _channels)
        alDeleteSources(1, &channel.source);
    for (const auto& [sound, buffer] : _buffers)
        alDeleteBuffers(1, &buffer);
    alcMakeContextCurrent(nullptr);
}

// All signals of a sound share one buffer. The samples are mono because OpenAL gives only mono
// sounds a direction.
unsigned AudioDevice::BufferOf(const Asset<Sound>& sound) {
    const auto [entry, isNew] = _buffers.try_emplace(sound);
    if (isNew) {
        const std::span samples = sound->Samples();
        alGenBuffers(1, &entry->second);
        alBufferData(entry->second, AL_FORMAT_MONO16, samples.data(), static_cast<ALsizei>(samples.size_bytes()),
                     Sound::SampleRate);
    }
    return entry->second;
}

void AudioDevice::Play(std::span<const Signal> signals) {
    alcMakeContextCurrent(_connection->context.get());
    // Stops come before starts, so that the channels they free can be used in the same call.
    for (Channel& channel : _channels) {
        if (channel.signal != 0 && std::ranges::count(signals, channel.signal, &Signal::id) == 0) {
            alSourceStop(channel.source);
            channel.signal = 0;
        }
    }
    for (const Signal& signal : signals) {
        auto channel = std::ranges::find(_channels, signal.id, &Channel::signal);
        const bool starts = channel == _channels.end();
        // A free channel must exist: every one in use belongs to a listed signal, provided that
        // ids are distinct, not 0, and no more than the channels.
        if (starts)
            channel = std::ranges::find(_channels, 0, &Channel::signal);
        const ALuint source = channel->source;
        // Set for running signals too, and before a new one starts, so that it is right from its
        // first sample. A direction of zero puts the source at the listener, heard from no side.
        alSourcef(source, AL_GAIN, signal.gain);
        alSourcef(source, AL_PITCH, std::max(signal.pitch, LowestPitch));
        alSourcei(source, AL_LOOPING, signal.loop);
        // OpenAL's listener looks along -z.
        alSource3f(source, AL_POSITION, signal.direction.x, signal.direction.y, -signal.direction.z);
        // Only a new signal uses its offset; after that OpenAL keeps the time. The buffer has to
        // be set while the source is not playing, and before the offset that refers to it.
        if (starts) {
            channel->signal = signal.id;
            alSourcei(source, AL_BUFFER, static_cast<ALint>(BufferOf(signal.sound)));
            alSourcef(source, AL_SEC_OFFSET, signal.offset);
            alSourcePlay(source);
        }
    }
}

// A part of a sample is cut off. Without loopback the result is empty, and OpenAL is not asked.
std::vector<Vec2> AudioDevice::Render(float seconds) {
    std::vector<Vec2> samples(_loopback ? static_cast<std::size_t>(seconds * Sound::SampleRate) : 0);
    if (!samples.empty())
        alcRenderSamplesSOFT(_connection->device.get(), samples.data(), static_cast<ALCsizei>(samples.size()));
    return samples;
}

} // namespace engine
