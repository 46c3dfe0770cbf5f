/*
 * Small stateless helpers for rounding, blending and random choice; the random ones draw from the
 * generator passed in.
 */
#pragma once

#include "engine/core/Math.h"
#include "engine/core/Rng.h"

#include <cmath>
#include <concepts>

namespace Gunwright {

/// The kit's number helpers.
struct GWKMath {
    static float SnapToZero(float value, float threshold) { return std::abs(value) >= threshold ? value : 0; }

    /// Halves go to the even neighbour.
    template <std::floating_point Number>
    static Number Round(Number value, int digits) {
        // With 2 digits the scale is 100: 0.126 becomes 12.6, then 13, then 0.13.
        const double scale = std::pow(10.0, digits);
        return static_cast<Number>(std::nearbyint(value * scale) / scale);
    }
    static int RoundToInt(float value) { return static_cast<int>(Round(value, 0)); }

    static float RandomSign(engine::Rng& random) { return random.Range(0, 2) == 0 ? -1 : 1; }

    static engine::Quat RandomRotation(engine::Rng& random) {
        constexpr float FullTurn = 360;
        const float roll = random.Range(0.0f, FullTurn);
        // The direction alone would leave the turn about it fixed, so a random roll is combined
        // with it.
        return engine::LookRotation(random.OnUnitSphere()) * engine::Euler(0, 0, roll);
    }

    /// 1 at a `percent` of 0, and `value` at 1 or -1.
    static float Persent01(float value, float percent) { return 1 - (1 - value) * std::abs(percent); }
};

} // namespace Gunwright
