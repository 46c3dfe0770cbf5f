#pragma once

#include "engine/core/Math.h"

#include <algorithm>
#include <vector>

namespace engine {

/// Values at ascending times, joined by straight lines and level beyond both ends.
/// In content: `[[time, value], ...]`.
template <class T>
struct Keyframes {
    struct Key {
        float time = 0;
        T value{};
    };

    std::vector<Key> keys;

    T Evaluate(float time) const {
        if (keys.empty())
            return T{};
        const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
        if (next == keys.begin())
            return next->value;
        const Key& previous = *(next - 1);
        if (next == keys.end())
            return previous.value;
        return Lerp(previous.value, next->value, (time - previous.time) / (next->time - previous.time));
    }
};

using Curve = Keyframes<float>;
using Gradient = Keyframes<Color>;

} // namespace engine
