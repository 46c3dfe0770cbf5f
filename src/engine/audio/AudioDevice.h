#pragma once

#include "engine/audio/Sound.h"
#include "engine/scene/Content.h"

#include <map>
#include <span>

namespace engine {

/// An OpenAL device with a fixed number of channels.
class AudioDevice {
public:
    /// A sound that is to be heard now.
    struct Signal {
        /// The same from frame to frame, and never 0.
        int id;
        Asset<Sound> sound;
        /// Seconds into the sound, used when it gets a channel.
        float offset;
        float gain;
        float pitch;
        bool loop;
        /// In the listener's space; zero for no direction.
        Vec3 direction;
    };

    /// Null when the device cannot be opened.
    static std::unique_ptr<AudioDevice> Open(bool loopback, int channelCount);
    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;
    ~AudioDevice();

    /// Makes these the sounds that play. There must be no more of them than channels.
    void Play(std::span<const Signal> signals);
    /// The next seconds of a loopback device's mix.
    std::vector<Vec2> Render(float seconds);

private:
    struct Connection;
    struct Channel {
        unsigned source = 0;
        int signal = 0;
    };

    AudioDevice(std::unique_ptr<Connection> connection, bool loopback, int channelCount);
    unsigned BufferOf(const Asset<Sound>& sound);

    std::unique_ptr<Connection> _connection;
    bool _loopback;
    std::vector<Channel> _channels;
    std::map<Asset<Sound>, unsigned> _buffers;
};

} // namespace engine
