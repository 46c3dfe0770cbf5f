/*
 * Synthesises a sound from its recipe. `Describe` reads the layers, has each add itself to one
 * buffer of floats, mends the ends, distorts if asked, and scales the result to 16 bits. One
 * seeded generator serves all layers in turn, so what a noise layer draws depends on the noise
 * layers before it.
 */
#include "engine/audio/Sound.h"

#include "engine/scene/Fields.h"

namespace engine {
namespace {

constexpr float SampleTime = 1.0f / Sound::SampleRate;
constexpr float LongestSound = 10;
/// Seconds over which a loop's end is mixed into its start, and over which any other sound dies away.
constexpr float Seam = 0.02f;

enum class Wave { Sine, Triangle, Square, Saw, Noise };

/// One number, or `[[seconds, value], ...]`.
struct Control {
    Curve curve;

    // A curve is level beyond its ends, so a single key makes a constant.
    explicit Control(float value = 0) : curve{{{0, value}}} {}
    float operator()(float time) const { return curve.Evaluate(time); }

    void Read(const Node& node) {
        if (node.IsNumber())
            *this = Control(node.AsFloat());
        else
            ReadValue(node, curve);
    }
};

/// Two smoothing stages in a row: 12 dB less with each octave above the cutoff.
struct LowPass {
    // Both stages carry over from sample to sample, so each layer needs filters of its own.
    float first = 0;
    float second = 0;

    float operator()(float input, float cutoff) {
        // The part of the way that a stage moves towards its input in one sample: about 0.25 for a
        // cutoff of 1000 Hz. It comes from an exponential, so even a very high cutoff cannot
        // overshoot.
        const float share = 1 - std::exp(-2 * Pi * cutoff * SampleTime);
        first += (input - first) * share;
        second += (first - second) * share;
        return second;
    }
};

/// One filtered wave with its envelope. Frequencies are in hertz, times in seconds from the layer's start.
struct SoundLayer {
    Wave wave = Wave::Sine;
    Control frequency{440};
    Control gain{1};
    std::optional<Control> lowPass;
    std::optional<Control> highPass;
    float start = 0;
    float attack = 0.002f;
    /// The time in which it fades to about a third; 0 for never.
    float decay = 0;
    /// Beats a second, and how deep the level falls between them.
    Vec2 throb{0};

    void Describe(Fields& fields) {
        fields("wave", wave);
        fields("frequency", frequency);
        fields("gain", gain);
        fields("lowPass", lowPass);
        fields("highPass", highPass);
        fields("start", start);
        fields("attack", attack);
        fields("decay", decay);
        fields("throb", throb);
        if (start < 0)
            fields.Fail("a layer cannot start before the sound");
    }

    // Expects a phase in 0..1. Noise ignores it, so a noise layer's frequency has no effect.
    float WaveAt(float phase, Rng& noise) const {
        switch (wave) {
        case Wave::Sine: return std::sin(2 * Pi * phase);
        case Wave::Triangle: return 4 * std::abs(phase - 0.5f) - 1;
        case Wave::Square: return phase < 0.5f ? 1 : -1;
        case Wave::Saw: return 2 * phase - 1;
        case Wave::Noise: break;
        }
        return noise.Range(-1.0f, 1.0f);
    }

    float LevelAt(float time) const {
        const float rise = attack > 0 ? Clamp01(time / attack) : 1;
        const float fall = decay > 0 ? std::exp(-time / decay) : 1;
        // With a throb of (2, 0.5) the level is full at 0 s, halves at 0.25 s and is full again at
        // 0.5 s. Squaring the beat makes the peaks narrower than the dips.
        const float beat = 0.5f + 0.5f * std::cos(2 * Pi * throb.x * time);
        return gain(time) * rise * fall * (1 - throb.y * (1 - beat * beat));
    }

    void AddTo(std::vector<float>& mix, float pitch, Rng& noise) const {
        LowPass low, high;
        float phase = 0;
        // The cast needs a start that is not negative, which `Describe` checks. A layer that
        // starts beyond the end adds nothing.
        const auto first = static_cast<std::size_t>(start * Sound::SampleRate);
        for (std::size_t index = first; index < mix.size(); ++index) {
            const float time = static_cast<float>(index - first) * SampleTime;
            float value = WaveAt(phase, noise);
            // Adding up the phase, instead of multiplying frequency by time, keeps the wave
            // unbroken while its frequency slides.
            phase = glm::fract(phase + frequency(time) * pitch * SampleTime);
            if (lowPass)
                value = low(value, (*lowPass)(time)*pitch);
            // Taking away the low part leaves the high one. Both cutoffs follow the pitch, as the
            // wave does.
            if (highPass)
                value -= high(value, (*highPass)(time)*pitch);
            mix[index] += value * LevelAt(time);
        }
    }
};

// The floor lets callers divide by the peak of a silent mix, which then stays silent.
float PeakOf(const std::vector<float>& mix) {
    return std::max(std::abs(std::ranges::max(mix, {}, [](float value) { return std::abs(value); })), 1e-6f);
}

} // namespace

void Sound::Describe(Fields& fields) {
    float length = 0, peak = 0.8f, pitch = 1, drive = 0;
    int seed = 1;
    bool loop = false;
    std::vector<SoundLayer> layers;
    fields.Required("length", length);
    fields.Required("layers", layers);
    fields("peak", peak);
    fields("pitch", pitch);
    fields("drive", drive);
    fields("seed", seed);
    fields("loop", loop);
    // The lower bound also keeps the seam from being longer than the sound, on which the indexing
    // below relies.
    if (length < Seam || length > LongestSound)
        fields.Fail("the length must be between 0.02 and 10 seconds");

    const auto count = static_cast<std::size_t>(std::lround(length * SampleRate));
    const auto seam = static_cast<std::size_t>(Seam * SampleRate);
    // A loop is rendered about 441 samples too long; the surplus is what would have followed its
    // end.
    std::vector<float> mix(loop ? count + seam : count);
    Rng noise(seed);
    for (const SoundLayer& layer : layers)
        layer.AddTo(mix, pitch, noise);

    for (std::size_t index = 0; index < seam; ++index) {
        const float share = static_cast<float>(index) / static_cast<float>(seam);
        // The first sample becomes the one that would follow the last, so the jump back is not
        // heard; over the seam the real start takes over.
        if (loop)
            mix[index] = Lerp(mix[count + index], mix[index], share);
        else
            mix[count - 1 - index] *= share;
    }
    mix.resize(count);

    if (drive > 0) {
        // The loudest sample enters `tanh` at `drive`, however loud the layers were. At 3 it
        // becomes 0.995, and a sample half as loud 0.905, so quiet parts gain on loud ones.
        const float boost = drive / PeakOf(mix);
        for (float& value : mix)
            value = std::tanh(value * boost);
    }
    // The peak is measured again because the drive has changed it. A peak of 0.8 puts the loudest
    // sample near 26213 of 32767.
    const float scale = Clamp01(peak) / PeakOf(mix) * std::numeric_limits<std::int16_t>::max();
    for (const float value : mix)
        _samples.push_back(static_cast<std::int16_t>(value * scale));
}

} // namespace engine
