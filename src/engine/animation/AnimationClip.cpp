/*
 * Reads keyframes for named bones and bakes them into evenly spaced samples. Describe reads the
 * loop, mirror and flip settings first, because the baking of both rotations and positions depends
 * on them. Each channel is read, optionally reflected to the other side of the body, and then
 * evaluated as a smooth curve at every step.
 */
#include "engine/animation/AnimationClip.h"

#include "engine/scene/Fields.h"

namespace engine {
namespace {

using Key = Keyframes<Vec3>::Key;

/// Three numbers over a clip's phase. In content: `[x, y, z]`, or `[[phase, x, y, z], ...]`; missing numbers are 0.
struct Channel {
    std::vector<Key> keys;
    /// Added to the phase, and multiplied into the value, for a channel copied from the other side of the body.
    float shift = 0;
    Vec3 signs{1};

    void Read(const Node& node) {
        const std::vector<Node> items = node.Items();
        // A plain list such as [10, 0, 5] becomes a single key at phase 0. An empty list goes the
        // same way, so that ReadNumbers rejects it.
        if (items.empty() || items.front().IsNumber()) {
            keys.push_back({0, ReadNumbers(node, 0)});
            return;
        }
        for (const Node& item : items) {
            // Read before the phase: an item without values fails here, before its front is
            // touched.
            const Vec3 value = ReadNumbers(item, 1);
            const float phase = item.Items().front().AsFloat();
            if (phase < 0 || phase > 1 || (!keys.empty() && phase <= keys.back().time))
                item.Fail("the phases must rise from 0 to 1");
            keys.push_back({phase, value});
        }
    }

    static Vec3 ReadNumbers(const Node& list, std::size_t first) {
        const std::vector<Node> items = list.Items();
        if (items.size() <= first || items.size() > first + 3)
            list.Fail("expected one to three values");
        Vec3 value(0);
        for (std::size_t index = first; index < items.size(); ++index)
            value[static_cast<int>(index - first)] = items[index].AsFloat();
        return value;
    }

    /// A loop's keys go on beyond both ends; any other clip's are level there.
    Key KeyAt(int index, bool loop) const {
        const int count = static_cast<int>(keys.size());
        // Rounding down puts negative indices in the lap before. With looped keys at 0, 0.4 and
        // 0.7, index -1 is the last key at -0.3, and index 3 is the first key at 1.
        const int lap = static_cast<int>(std::floor(static_cast<float>(index) / count));
        const Key& key = keys[loop ? index - lap * count : std::clamp(index, 0, count - 1)];
        // Without a loop, an end key repeats one whole phase further per index, so times keep
        // rising and no span is zero.
        return {key.time + (loop ? lap : index - std::clamp(index, 0, count - 1)), key.value};
    }

    /// Flat at every peak, so that a joint never swings past its keys.
    Vec3 SlopeAt(int index, bool loop) const {
        const Key before = KeyAt(index - 1, loop), key = KeyAt(index, loop), after = KeyAt(index + 1, loop);
        const Vec3 in = (key.value - before.value) / (key.time - before.time);
        const Vec3 out = (after.value - key.value) / (after.time - key.time);
        // The harmonic mean leans toward the gentler side: slopes of 1 and 3 give 1.5. Opposite
        // signs or a level side leave 0.
        Vec3 slope(0);
        for (int axis = 0; axis < 3; ++axis)
            if (in[axis] * out[axis] > 0)
                slope[axis] = 2 * in[axis] * out[axis] / (in[axis] + out[axis]);
        return slope;
    }

    Vec3 Evaluate(float phase, bool loop) const {
        if (loop)
            phase = glm::fract(phase + shift);
        // Finds the first key later than the phase. It may be 0 or the key count, and KeyAt
        // supplies the neighbour beyond the end.
        const int next = static_cast<int>(std::ranges::upper_bound(keys, phase, {}, &Key::time) - keys.begin());
        const Key from = KeyAt(next - 1, loop), to = KeyAt(next, loop);
        const float span = to.time - from.time;
        const float t = (phase - from.time) / span;
        // This is a cubic Hermite curve, split into an eased blend and a part made by the slopes.
        // The bulge is zero at t = 0 and t = 1, so the curve meets its keys exactly.
        const Vec3 bulge = (SlopeAt(next - 1, loop) * (1 - t) - SlopeAt(next, loop) * t) * (t * (1 - t) * span);
        return signs * (Lerp(from.value, to.value, t * t * (3 - 2 * t)) + bulge);
    }
};

using Channels = std::map<std::string, Channel>;

std::string OtherSide(const std::string& bone) {
    constexpr std::string_view left = "Left", right = "Right";
    if (bone.starts_with(left))
        return std::string(right) + bone.substr(left.size());
    if (bone.starts_with(right))
        return std::string(left) + bone.substr(right.size());
    return bone;
}

Channels Reflected(const Channels& channels, float shift, Vec3 signs) {
    Channels reflected;
    // Shifts add and signs multiply, so a channel that is reflected twice gets its own signs back.
    for (const auto& [bone, channel] : channels)
        reflected[OtherSide(bone)] = {channel.keys, channel.shift + shift, channel.signs * signs};
    return reflected;
}

} // namespace

void AnimationClip::Describe(Fields& fields) {
    std::optional<float> mirror;
    bool flip = false;
    fields("length", length);
    fields("loop", loop);
    fields("mirror", mirror);
    fields("flip", flip);
    fields("events", events);
    if (length <= 0)
        fields.Fail("the length must be above 0");

    const auto bake = [&](std::string_view field, Vec3 reflection, auto addSample) {
        Channels channels;
        fields(field, channels);
        // merge keeps entries that exist already, so a bone keyed on both sides, or one without a
        // side, retains its own channel. Only missing partners are filled in.
        if (mirror)
            channels.merge(Reflected(channels, *mirror, reflection));
        if (flip)
            channels = Reflected(channels, mirror.value_or(0), reflection);
        for (const auto& [bone, channel] : channels) {
            // Keys at 0 and 1 would put the next lap's first key at the time of the last one, and
            // Evaluate would divide by a span of zero.
            if (loop && channel.keys.back().time - channel.keys.front().time >= 1)
                fields.Fail("a loop returns to its first key by itself: " + bone + " needs none at 1");
            for (int step = 0; step <= StepCount; ++step)
                addSample(tracks[bone], channel.Evaluate(static_cast<float>(step) / StepCount, loop));
        }
    };
    // Reflection across the x = 0 plane keeps turns about x and reverses those about y and z; for
    // positions, only x changes sign.
    bake("rotations", {1, -1, -1}, [](Track& track, Vec3 angles) { track.rotations.push_back(Euler(angles)); });
    bake("positions", {-1, 1, 1}, [](Track& track, Vec3 offset) { track.positions.push_back(offset); });
}

} // namespace engine
