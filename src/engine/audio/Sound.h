#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace engine {

class Fields;

/// A mono clip, synthesised from its recipe when it is loaded. Hold it as an `Asset<Sound>`.
class Sound {
public:
    static constexpr std::string_view Kind = "sound";
    static constexpr int SampleRate = 22050;

    /// In seconds.
    float Length() const { return static_cast<float>(_samples.size()) / SampleRate; }
    const std::vector<std::int16_t>& Samples() const { return _samples; }

    void Describe(Fields& fields);

private:
    std::vector<std::int16_t> _samples;
};

} // namespace engine
