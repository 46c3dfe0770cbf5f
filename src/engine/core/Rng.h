#pragma once

#include "engine/core/Math.h"

#include <cstdint>
#include <iterator>

namespace engine {

/// A seeded random generator that gives the same numbers on every platform.
class Rng {
public:
    explicit Rng(std::uint64_t seed) : _state(seed) {}

    std::uint64_t Bits();
    /// In [0, 1].
    float Value();
    /// Both ends included.
    float Range(float min, float max) { return min + (max - min) * Value(); }
    /// `max` excluded; an empty range gives `min`.
    int Range(int min, int max);
    Vec3 OnUnitSphere();
    Vec3 InsideUnitSphere();

    /// One element of a list that is not empty.
    auto& Pick(auto& list) { return list[Range(0, static_cast<int>(std::size(list)))]; }

private:
    std::uint64_t _state;
};

} // namespace engine
