/*
 * Turns one 64-bit state into numbers, directions and points. Each draw goes through `Bits`, which
 * moves the state on, so results depend on the order of calls.
 */
#include "engine/core/Rng.h"

namespace engine {

// SplitMix64. The standard distributions differ between libraries, so they are not used.
std::uint64_t Rng::Bits() {
    std::uint64_t bits = _state += 0x9E3779B97F4A7C15;
    bits = (bits ^ (bits >> 30)) * 0xBF58476D1CE4E5B9;
    bits = (bits ^ (bits >> 27)) * 0x94D049BB133111EB;
    return bits ^ (bits >> 31);
}

float Rng::Value() {
    constexpr std::uint64_t Largest = (1 << 24) - 1;
    return static_cast<float>(Bits() & Largest) / Largest;
}

int Rng::Range(int min, int max) {
    if (max <= min)
        return min;
    // Widened first, since `max - min` can overflow an int.
    const auto count = static_cast<std::uint64_t>(std::int64_t{max} - min);
    return static_cast<int>(min + static_cast<std::int64_t>(Bits() % count));
}

Vec3 Rng::OnUnitSphere() {
    // Bands of equal height have equal area on a sphere, so directions spread evenly.
    const float height = Range(-1.0f, 1.0f);
    const float angle = Range(0.0f, 2 * Pi);
    const float radius = std::sqrt(1 - height * height);
    return {radius * std::cos(angle), height, radius * std::sin(angle)};
}

Vec3 Rng::InsideUnitSphere() {
    const Vec3 direction = OnUnitSphere();
    // Volume grows with the cube of the radius, hence the root.
    return direction * std::cbrt(Value());
}

} // namespace engine
